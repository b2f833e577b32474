#include "game/autoplay/AutoPlayer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterAttackSlash.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"

#include <algorithm>

namespace game {

namespace {

// Tuned by watching runs and by win rates over 20 seeds: a monster body pushes from 1.2 units, a
// winding-up strike from its circle plus a step; pickups pull from 6 units unless a threat sits
// on them; the home point keeps the player low in the view, where monsters arriving from above
// are seen early.
constexpr float kBodyReach = 1.2f;
constexpr float kStrikeMargin = 0.9f;
constexpr float kStrikeWeight = 4.0f;
constexpr float kPickupReach = 6.0f;
constexpr float kPickupWeight = 0.2f;
constexpr float kHomeBelowCamera = 2.5f;
constexpr float kHomeWeight = 0.12f;
constexpr float kEdgeMargin = 0.6f;
// The band of the view the player keeps to: below it the way back up is blocked by the crowd that
// pushed it there, above it the top of the screen hides what comes.
constexpr float kLowestBelowCamera = 4.0f;
constexpr float kHighestAboveCamera = 2.5f;
constexpr float kStandStill = 0.12f;
// With the demon king on the road the player goes for him: a strong build otherwise holds his crowd
// at its breaths' reach for ever, and the run never ends. It closes in until he is within the reach
// of most breaths, and the crowd and the strikes push it about less on the way in (it still steps
// out of a strike that is about to land on it).
constexpr float kBossReach = 1.0f;
constexpr float kBossWeight = 1.0f;
constexpr float kBodyWeightToBoss = 0.3f;
constexpr float kStrikeWeightToBoss = 0.5f;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

} // namespace

engine::Vector2 AutoPlayer::Steer(const AutoPlayView& view) {
    const engine::Vector2 p = Flat(view.player);
    engine::Vector2 force;
    for (const AutoPlayView::Threat& t : view.threats) {
        engine::Vector2 away = p - Flat(t.at);
        float d = away.Magnitude();
        const float reach = t.strike ? t.radius + kStrikeMargin : kBodyReach;
        if (d >= reach) continue;
        if (d < 1e-4f) {
            away = {0, -1}; // on top of it: step back down the road, where the way is clearest
            d = 1e-4f;
        }
        const float weight = t.strike ? (view.bossOnRoad ? kStrikeWeightToBoss : 1.0f) * kStrikeWeight
                                      : (view.bossOnRoad ? kBodyWeightToBoss : 1.0f);
        const float w = (reach - d) / reach * weight;
        force = force + away * (w / d);
    }
    // The nearest pickup that no threat sits on.
    const engine::Vector2* best = nullptr;
    engine::Vector2 bestAt;
    float bestD = kPickupReach;
    for (const engine::Vector3& pick : view.pickups) {
        const engine::Vector2 at = Flat(pick);
        const float d = (at - p).Magnitude();
        if (d >= bestD) continue;
        bool safe = true;
        for (const AutoPlayView::Threat& t : view.threats)
            if ((Flat(t.at) - at).Magnitude() < (t.strike ? t.radius + kStrikeMargin : 1.0f)) safe = false;
        if (!safe) continue;
        bestD = d;
        bestAt = at;
        best = &bestAt;
    }
    if (best && bestD > 1e-4f) force = force + (*best - p) * (kPickupWeight / bestD);

    if (view.bossOnRoad) {
        const engine::Vector2 toBoss = Flat(view.boss) - p;
        if (const float d = toBoss.Magnitude(); d > kBossReach) force = force + toBoss * (kBossWeight / d);
    } else {
        const engine::Vector2 home{0, view.cameraY - kHomeBelowCamera};
        force = force + (home - p) * kHomeWeight;
    }
    const float edge = view.roadWidthRadius - kEdgeMargin;
    if (p.x > edge) force.x -= (p.x - edge) * 2;
    if (p.x < -edge) force.x += (-edge - p.x) * 2;
    const float lowest = view.cameraY - kLowestBelowCamera, highest = view.cameraY + kHighestAboveCamera;
    if (p.y < lowest) force.y += (lowest - p.y) * 2;
    if (p.y > highest) force.y -= (p.y - highest) * 2;

    const float length = force.Magnitude();
    if (length < kStandStill) return {};
    return force * (1.0f / std::max(length, 1.0f));
}

void AutoPlayer::Fill(engine::InputState& state) {
    const Player* player = Player::instance.Get();
    const MonsterManager* mm = MonsterManager::instance.Get();
    if (!player || player->dead || !mm) return;
    view_.player = player->gameObject()->Position();
    const BackgroundManager* bg = BackgroundManager::instance.Get();
    view_.roadWidthRadius = bg ? bg->roadWidthRadius : 2.5f;
    const engine::Camera* cam = engine::Camera::Main();
    view_.cameraY = cam ? cam->gameObject()->Position().y : view_.player.y;
    view_.threats.clear();
    view_.bossOnRoad = false;
    for (const Monster* m : mm->monsterList) {
        if (m->bossMonster && !view_.bossOnRoad) {
            view_.bossOnRoad = true;
            view_.boss = m->gameObject()->Position();
        }
        view_.threats.push_back({m->gameObject()->Position(), 0, false});
        if (const MonsterAttackSlash* slash = m->monsterAttackSlash.Get())
            view_.threats.push_back({slash->gameObject()->Position(), slash->damageRadius, true});
    }
    view_.pickups.clear();
    for (const ExperiencePoint* e : engine::World::Current().Enabled<ExperiencePoint>())
        view_.pickups.push_back(e->gameObject()->Position());

    const engine::Vector2 stick = Steer(view_);
    state.horizontal = stick.x;
    state.vertical = stick.y;
}

} // namespace game

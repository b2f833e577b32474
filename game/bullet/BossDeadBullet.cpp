#include "game/bullet/BossDeadBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterDeadEffect.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"
#include "game/ui/TextEffect.h"
#include "game/util/Prefabs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

GAME_REGISTER_COMPONENT(BossDeadBullet);

void BossDeadBullet::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("attakIndex", attakIndex);
    v.Field("shockRing", shockRing);
}

BossDeadBullet* BossDeadBullet::NewBossDeadBullet() {
    return Prefabs::Clone<BossDeadBullet>(kTemplate);
}

void BossDeadBullet::Start() {
    lastTime = 10;
    statSource = RunStats::kBurst;
    Bullet::Start();
    // The sweeping ring carries the burst's reach over the crowd, so it stays firmer than the
    // faint bullet tint.
    if (engine::SpriteRenderer* ring = shockRing.Get()) ring->color.a = 0.8f;
    ShowRing();
}

void BossDeadBullet::FixedUpdate() {
    Bullet::FixedUpdate();
    timer += engine::Time::DeltaTime();
    if (timer >= kPulseInterval) {
        timer = 0;
        Pulse();
    }
    ShowRing();
}

void BossDeadBullet::Pulse() {
    radius = PulseRadius(attakIndex);
    dmg = kPulseDmg;
    // Without a player the burst keeps the place it has: where the boss fell, riding the road.
    if (const Player* player = Player::instance.Get())
        gameObject()->SetPosition(player->gameObject()->Position());
    CircleAttack();
    if (attakIndex < kStrikeAllFrom - 1) ReserveForDeaths(float(attakIndex + 1) / float(kStrikeAllFrom - 1));
    ++attakIndex;
    if (attakIndex >= kStrikeAllFrom) StrikeAllMonsters(dmg);
}

void BossDeadBullet::ReserveForDeaths(float share) {
    const MonsterManager* mm = MonsterManager::instance.Get();
    if (!mm) return;
    // Each death leaves a splash, a number and its pickups: one, a second one by chance
    // (additionalExperience) and a feather by chance. Taken a share per pulse, so that no step
    // builds them all, with a margin for the chances.
    const auto deaths = static_cast<float>(mm->monsterList.size());
    const TempDataManager* tm = TempDataManager::instance.Get();
    const float extra = tm ? std::clamp(tm->additionalExperience, 0.0f, 1.0f) : 0;
    const float feather = std::clamp(((tm ? tm->additionalMoney : 0) + 1) * 0.1f, 0.0f, 1.0f);
    auto want = [share](float n) { return static_cast<size_t>(std::ceil(share * (n * 1.05f + 16))); };
    MonsterDeadEffect::Reserve(want(deaths));
    ExperiencePoint::Reserve(want(deaths * (1 + extra + feather)));
    TextEffect::Reserve(want(deaths));
    // Each hit shakes its monster and pushes it: two tweens.
    engine::World::Current().tweens.Reserve(want(2 * deaths));
}

int32_t BossDeadBullet::StrikeAllMonsters(int32_t _dmg) {
    const MonsterManager* mm = MonsterManager::instance.Get();
    if (!mm) return 0;
    // Every kill takes its monster off the live list at once, so the strike walks a copy.
    const std::vector<Monster*> struck = mm->monsterList;
    int32_t count = 0;
    for (Monster* m : struck) {
        if (!m || !m->IsAlive()) continue;
        m->Hitted(_dmg, RunStats::kBurst);
        ++count;
    }
    return count;
}

void BossDeadBullet::ShowRing() const {
    engine::SpriteRenderer* ring = shockRing.Get();
    if (!ring) return;
    // Between pulses the ring travels from the last circle's radius to the next one's.
    const float sweep =
        attakIndex == 0 ? 0 : PulseRadius(attakIndex - 1) + kPulseStep * (timer / kPulseInterval);
    ring->gameObject()->SetLocalScale(engine::Vector3(sweep, sweep, 1));
}

} // namespace game

/*
 * Steers a pickup in flight: Start aims it roughly away from the player, then each fixed step
 * bends moveDir back towards him until the two meet. CollectPoint then destroys the object and
 * pays out by thisPointType, to the level controller, the game manager or the money manager. The
 * sprite is chosen once, in Start, so the type has to be set before that runs.
 */
#include "game/player/ExperiencePoint.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevelController.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/experiencePoint"};
} // namespace

GAME_REGISTER_COMPONENT(ExperiencePoint);

void ExperiencePoint::VisitFields(engine::FieldVisitor& v) {
    v.Field("moveDir", moveDir);
    v.Field("moveSpeed", moveSpeed);
    v.Field("experienceValue", experienceValue);
    v.Field("thisPointType", thisPointType);
    v.Field("experiencePointSR", experiencePointSR);
    v.Field("relicPointSR", relicPointSR);
    v.Field("featherSR", featherSR);
}

ExperiencePoint* ExperiencePoint::NewExperiencePoint(engine::Vector3 pos) {
    ExperiencePoint* point = prefab.Clone<ExperiencePoint>();
    if (point) point->gameObject()->SetPosition(pos);
    return point;
}

void ExperiencePoint::Reserve(size_t count) {
    prefab.Reserve(count);
}

void ExperiencePoint::Start() {
    Player* player = Player::instance.Get();
    if (GameManager::RunIsIdle() && player) {
        const engine::Vector3 v = (gameObject()->Position() - player->gameObject()->Position()).Normalized();
        const float s = engine::Random::Range(-0.2f, 0.2f);
        // (v.y, -v.x) is v turned a quarter, so s tilts the flight by up to about 11 degrees
        // either way. With v = (0, 1) and s = 0.2 the sum is (0.2, 1), about (0.196, 0.981) once
        // normalized.
        moveDir = (v + engine::Vector3(v.y, -v.x, 0) * s).Normalized();
    }
    ShowLook();
}

void ExperiencePoint::ShowLook() {
    for (engine::SpriteRenderer* sr : {experiencePointSR.Get(), relicPointSR.Get(), featherSR.Get()})
        if (sr) sr->SetEnabled(false);
    engine::SpriteRenderer* shown = nullptr;
    switch (thisPointType) {
    case PointType::Experience:
        shown = experiencePointSR.Get();
        break;
    case PointType::Relic:
        shown = relicPointSR.Get();
        break;
    case PointType::Feather:
        shown = featherSR.Get();
        break;
    }
    if (shown) shown->SetEnabled(true);
}

void ExperiencePoint::FixedUpdate() {
    if (!GameManager::RunIsIdle()) return;
    Player* player = Player::instance.Get();
    if (!player) return;
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* go = gameObject();
    const engine::Vector3 target = player->gameObject()->Position();
    const engine::Vector3 u = (target - go->Position()).Normalized();
    // Each step closes 7% of the gap to u, whatever dt is. From a start straight away from the
    // player, with u unchanged, the part along u is 1 - 2 * 0.93^n, which turns positive on the
    // tenth step.
    moveDir = moveDir + (u - moveDir) * 0.07f;
    go->SetPosition(go->Position() + moveDir * (dt * moveSpeed));
    const engine::Vector3 p = go->Position();
    const engine::Vector2 planar(target.x - p.x, target.y - p.y);
    // Collected only while heading for the player, not while still springing away.
    if (planar.Magnitude() < 0.45f && engine::Vector3::Dot(u, moveDir) > 0) CollectPoint();
}

void ExperiencePoint::CollectPoint() {
    // The switch still reads members after this, so the object must outlive the call. With no
    // manager to pay, the pickup is gone all the same.
    engine::World::Current().Destroy(gameObject());
    switch (thisPointType) {
    case PointType::Experience:
        if (PlayerLevelController* plc = PlayerLevelController::instance.Get())
            plc->CollectExperience(experienceValue);
        break;
    case PointType::Relic:
        if (GameManager* gm = GameManager::instance.Get()) gm->GetRelic();
        break;
    case PointType::Feather:
        if (MoneyManager* mm = MoneyManager::instance.Get()) mm->GetFeather(1);
        break;
    }
}

} // namespace game

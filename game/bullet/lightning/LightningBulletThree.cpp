/*
 * Hides the drop template, fixes the storm's lifetime before Bullet::Start reads it, then lets a
 * coroutine clone the drops with the storm's own damage.
 */
#include "game/bullet/lightning/LightningBulletThree.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletThree);

void LightningBulletThree::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("bulletSinglePrefab", bulletSinglePrefab);
}

void LightningBulletThree::Start() {
    if (LightningBulletThreeSingle* tpl = bulletSinglePrefab.Get()) tpl->gameObject()->SetActive(false);
    lastTime = 1;
    Bullet::Start();
    StartCoroutine(DropsIE());
}

engine::Co LightningBulletThree::DropsIE() {
    for (int32_t i = 0; i < workTime; ++i) {
        // Two independent draws: a random direction, though not evenly spread over the angles.
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        const engine::Vector3 v = engine::Vector3(r1 - 0.5f, r2 - 0.5f, 0).Normalized();
        // With radius 4 a drop lands 3 to 4 units out, leaving the middle of the storm empty.
        const float k = engine::Random::Range(0.75f, 1.0f);
        // v doubles as the up direction, so a drop points away from the storm. Without a template
        // SpawnCopy returns nullptr and the round only waits.
        if (Bullet* drop =
                SpawnCopy(bulletSinglePrefab.Get(), gameObject()->Position() + v * (radius * k), v, dmg))
            drop->radius = kDropRadius;
        co_await engine::WaitRealSeconds(kDropInterval);
    }
}

} // namespace game

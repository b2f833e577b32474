/*
 * Builds a column of drops from a coroutine, measured from the position saved at creation rather
 * than from the moving bullet.
 */
#include "game/bullet/water/WaterNineBullet.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterNineBullet);

void WaterNineBullet::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("waterNineSingleBulletPrefab", waterNineSingleBulletPrefab);
}

void WaterNineBullet::Start() {
    // Saved before ColumnIE starts, since the coroutine places its drops from it; the road's drift
    // then leaves the column's base unchanged.
    startPos = gameObject()->Position();
    lastTime = 1;
    Bullet::Start();
    StartCoroutine(ColumnIE());
    // The first drop is cloned while the template still shows; the clones are shown by themselves.
    if (WaterNineSingleBullet* tpl = waterNineSingleBulletPrefab.Get()) tpl->gameObject()->SetActive(false);
}

engine::Co WaterNineBullet::ColumnIE() {
    for (int32_t i = 0; i < 7; ++i) {
        // Even drops go left and odd ones right: drop 0 sits at (-0.25, 0) from the start, drop 1
        // at (0.25, 0.75) and drop 6 at (-0.25, 4.5).
        const float x = startPos.x + (i % 2 == 0 ? -0.25f : 0.25f);
        const engine::Vector3 at(x, startPos.y + 0.75f * static_cast<float>(i), startPos.z);
        if (Bullet* drop = SpawnCopy(waterNineSingleBulletPrefab.Get(), at, engine::Vector3::Zero(), dmg))
            drop->radius = 1;
        co_await engine::WaitSeconds(0.1f);
    }
    engine::World::Current().Destroy(gameObject(), 1);
}

} // namespace game

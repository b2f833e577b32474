/*
 * Keeps itself on the player's position while a coroutine clones volleys of drops around it, each
 * carrying the cloud's damage. lastTime is set before Bullet::Start because the destruction is
 * scheduled there.
 */
#include "game/bullet/water/WaterFourBullet.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/player/Player.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterFourBullet);

void WaterFourBullet::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("waterFoutSingleBulletPrefab", waterFoutSingleBulletPrefab);
}

void WaterFourBullet::Start() {
    lastTime = 1;
    Bullet::Start();
    StartCoroutine(VolleysIE());
}

void WaterFourBullet::FixedUpdate() {
    // No drift: the cloud stands on the swordsman while they exist.
    if (const Player* player = Player::instance.Get())
        gameObject()->SetPosition(player->gameObject()->Position());
}

engine::Co WaterFourBullet::VolleysIE() {
    if (WaterFourSingleBullet* tpl = waterFoutSingleBulletPrefab.Get()) tpl->gameObject()->SetActive(false);
    for (int32_t i = 0; i < workTime; ++i) {
        // The wait comes first, so the first volley falls about 0.15 s after the coroutine begins.
        co_await engine::WaitRealSeconds(0.15f);
        for (int32_t n = 0; n < bulletCount; ++n) {
            const float u = engine::Random::Range(-1.0f, 1.0f);
            const float v = engine::Random::Range(-1.0f, 1.0f);
            // Each axis is drawn on its own, so the drops fill a square: with radius 2 a corner
            // drop lies about 2.83 units away. The position is read per drop, so later volleys
            // follow the player.
            const engine::Vector3 at = gameObject()->Position() + engine::Vector3(u * radius, v * radius, 0);
            SpawnCopy(waterFoutSingleBulletPrefab.Get(), at, engine::Vector3::Zero(), dmg);
        }
    }
    engine::World::Current().Destroy(gameObject(), 1);
}

} // namespace game

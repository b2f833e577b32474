/*
 * Strikes its one circle inside Start(), before the delayed removal is booked, and takes `radius`
 * as its scale.
 */
#include "game/bullet/water/WaterOneBullet.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterOneBullet);

void WaterOneBullet::Start() {
    Bullet::Start();
    CircleAttack();
    engine::World::Current().Destroy(gameObject(), 0.25f);
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

/*
 * Lets Bullet::Start settle the damage, then starts the circle and matches its scale to radius.
 */
#include "game/bullet/water/WaterEightBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterEightBullet);

void WaterEightBullet::Start() {
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

/*
 * Sets lastTime before Bullet::Start reads it, then starts the circle; the scale stays constant
 * whatever the radius.
 */
#include "game/bullet/water/WaterNineSingleBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterNineSingleBullet);

void WaterNineSingleBullet::Start() {
    lastTime = 1;
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
}

} // namespace game

/*
 * Replaces the template's lastTime before Bullet::Start schedules destruction from it, then starts
 * the box and scales to match.
 */
#include "game/bullet/water/WaterFiveBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterFiveBullet);

void WaterFiveBullet::Start() {
    lastTime = 0.5f;
    Bullet::Start();
    BoxAttack();
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
}

} // namespace game

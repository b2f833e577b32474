/*
 * Sets lastTime before Bullet::Start schedules destruction from it, then scales itself and starts
 * the box.
 */
#include "game/bullet/lightning/LightningBulletFour.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletFour);

void LightningBulletFour::Start() {
    lastTime = 1;
    Bullet::Start();
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
    BoxAttack();
}

} // namespace game

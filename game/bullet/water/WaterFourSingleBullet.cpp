/*
 * Strikes a circle of radius around its starting position, while its own scale is constant and
 * independent of that reach.
 */
#include "game/bullet/water/WaterFourSingleBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterFourSingleBullet);

void WaterFourSingleBullet::Start() {
    Bullet::Start();
    StartCoroutine(CircleAttackIE(gameObject()->Position()));
    gameObject()->SetLocalScale(engine::Vector3(0.1f, 0.25f, 1));
}

} // namespace game

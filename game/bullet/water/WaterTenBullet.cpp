/*
 * Takes `radius` as the object's scale, then strikes one circle, all within Start().
 */
#include "game/bullet/water/WaterTenBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterTenBullet);

void WaterTenBullet::Start() {
    Bullet::Start();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
    CircleAttack();
}

} // namespace game

/*
 * Strikes one circle on start, then takes `radius` as the object's scale.
 */
#include "game/bullet/water/WaterTwoBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterTwoBullet);

void WaterTwoBullet::Start() {
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

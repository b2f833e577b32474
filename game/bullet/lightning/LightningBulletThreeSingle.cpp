/*
 * Settles damage and lifetime in Bullet::Start, then starts a circle at its position, with radius
 * also setting its scale.
 */
#include "game/bullet/lightning/LightningBulletThreeSingle.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletThreeSingle);

void LightningBulletThreeSingle::Start() {
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

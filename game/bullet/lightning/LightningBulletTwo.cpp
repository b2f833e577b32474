/*
 * Starts its circle only after Bullet::Start has settled the damage; radius sets both reach and
 * scale.
 */
#include "game/bullet/lightning/LightningBulletTwo.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletTwo);

void LightningBulletTwo::Start() {
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

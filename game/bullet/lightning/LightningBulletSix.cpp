/*
 * Runs Bullet::Start first because the ring strikes immediately and needs the final damage by
 * then.
 */
#include "game/bullet/lightning/LightningBulletSix.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletSix);

void LightningBulletSix::Start() {
    Bullet::Start();
    RingAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

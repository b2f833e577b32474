#include "game/bullet/lightning/LightningBulletOne.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletOne);

void LightningBulletOne::Start() {
    Bullet::Start();
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
    // Angle 0: the column is upright, the same box for the upward and the downward strike.
    StartCoroutine(BoxAttackIE(engine::Vector2(width, length), 0));
}

} // namespace game

/*
 * Settles damage and lifetime in Bullet::Start, then starts the circle and scales itself by
 * radius.
 */
#include "game/bullet/beast/BeastBulletTwo.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBulletTwo);

void BeastBulletTwo::Start() {
    Bullet::Start();
    CircleAttack();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

} // namespace game

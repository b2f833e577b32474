#include "game/bullet/beast/BeastBulletOne.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBulletOne);

void BeastBulletOne::Start() {
    Bullet::Start();
    BoxAttack();
    // The fangs cover the box they strike.
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
}

} // namespace game

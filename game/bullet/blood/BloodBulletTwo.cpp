#include "game/bullet/blood/BloodBulletTwo.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBulletTwo);

void BloodBulletTwo::Start() {
    Bullet::Start();
    // The sprite's cuts run corner to corner: its square is the cross's reach across.
    const float side = length * 0.36f;
    gameObject()->SetLocalScale(engine::Vector3(side, side, 1));
    const float turn = gameObject()->Rotation();
    StartCoroutine(BoxAttackIE(engine::Vector2(width, length), turn + 45));
    StartCoroutine(BoxAttackIE(engine::Vector2(width, length), turn - 45));
}

} // namespace game

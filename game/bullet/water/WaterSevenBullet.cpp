/*
 * Strikes a box through a coroutine begun in Start() and scales the object to the same width and
 * length.
 */
#include "game/bullet/water/WaterSevenBullet.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterSevenBullet);

void WaterSevenBullet::Start() {
    Bullet::Start();
    StartCoroutine(BoxAttackIE(engine::Vector2(width, length), 0));
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
}

} // namespace game

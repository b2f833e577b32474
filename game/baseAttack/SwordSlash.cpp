/*
 * Strikes as soon as it starts, after the bullet's own start.
 */
#include "game/baseAttack/SwordSlash.h"

namespace game {

GAME_REGISTER_COMPONENT(SwordSlash);

void SwordSlash::Start() {
    Bullet::Start();
    BoxAttack();
}

} // namespace game

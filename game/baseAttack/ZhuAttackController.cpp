/*
 * Spawns two opposite slashes per attack, each carrying the full attackDamage.
 */
#include "game/baseAttack/ZhuAttackController.h"

namespace game {

GAME_REGISTER_COMPONENT(ZhuAttackController);

void ZhuAttackController::Attack(engine::Vector3 dir) {
    SpawnAttackBullet(dir, "zhuSwordSlash");
    SpawnAttackBullet(-dir, "zhuSwordSlash");
}

} // namespace game

/*
 * Swaps in the dou slash prefab; timing, targeting and damage are inherited.
 */
#include "game/baseAttack/DouAttackController.h"

namespace game {

GAME_REGISTER_COMPONENT(DouAttackController);

void DouAttackController::Attack(engine::Vector3 dir) {
    SpawnAttackBullet(dir, "douSwordSlash");
}

} // namespace game

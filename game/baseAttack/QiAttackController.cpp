/*
 * Sends one qi slash per attack on the inherited timer and target search.
 */
#include "game/baseAttack/QiAttackController.h"

namespace game {

GAME_REGISTER_COMPONENT(QiAttackController);

void QiAttackController::Attack(engine::Vector3 dir) {
    SpawnAttackBullet(dir, "qiSwordSlash");
}

} // namespace game

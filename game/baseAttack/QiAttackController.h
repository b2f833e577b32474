#pragma once
// The base attack of the qi character, with its own slash.

#include "game/baseAttack/AttackController.h"

namespace game {

class QiAttackController : public engine::ComponentT<QiAttackController, AttackController> {
public:
    GAME_COMPONENT(QiAttackController)

    void Attack(engine::Vector3 dir) override;
};

} // namespace game

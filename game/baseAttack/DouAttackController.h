#pragma once
// The base attack of the dou character, with its own slash.

#include "game/baseAttack/AttackController.h"

namespace game {

class DouAttackController : public engine::ComponentT<DouAttackController, AttackController> {
public:
    GAME_COMPONENT(DouAttackController)

    void Attack(engine::Vector3 dir) override;
};

} // namespace game

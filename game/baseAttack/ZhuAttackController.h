#pragma once
// The base attack of the zhu character: a slash towards the target and one straight away from it.

#include "game/baseAttack/AttackController.h"

namespace game {

class ZhuAttackController : public engine::ComponentT<ZhuAttackController, AttackController> {
public:
    GAME_COMPONENT(ZhuAttackController)

    void Attack(engine::Vector3 dir) override;
};

} // namespace game

#pragma once
// The bubble shown around the player while a hit's invincibility lasts.

#include "engine/Component.h"

namespace game {

class InvincibleShield : public engine::ComponentT<InvincibleShield> {
public:
    GAME_COMPONENT(InvincibleShield)

    static InvincibleShield* NewInvincibleShield();
};

} // namespace game

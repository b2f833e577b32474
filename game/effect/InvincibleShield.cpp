/*
 * Creates the shield by cloning one prefab; the caller decides where it goes and how long it
 * stays.
 */
#include "game/effect/InvincibleShield.h"

#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/invincibleShield"};
} // namespace

GAME_REGISTER_COMPONENT(InvincibleShield);

InvincibleShield* InvincibleShield::NewInvincibleShield() {
    return prefab.Clone<InvincibleShield>();
}

} // namespace game

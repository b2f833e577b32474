#include "game/effect/InvincibleShield.h"

#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(InvincibleShield);

InvincibleShield* InvincibleShield::NewInvincibleShield() {
    return Prefabs::Clone<InvincibleShield>("Prefab/invincibleShield");
}

} // namespace game

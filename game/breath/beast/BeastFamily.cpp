/*
 * Builds the beast family's table, one entry per breath class.
 */
#include "game/breath/beast/BeastFamily.h"

#include "game/breath/beast/BeastBreathOne.h"
#include "game/breath/beast/BeastBreathTwo.h"

namespace game {

// Built on the first call and kept, so BreathFamilies can store its address.
const BreathFamily& BeastFamily() {
    static const BreathFamily family{
        .type = BreathType::Beast,
        .name = "beast",
        .frameSprite = "Sprites/UI/cellFrame beast",
        .colour = {0.48f, 0.35f, 0.23f, 1},
        .fireSound = "",
        .breaths =
            {
                BreathEntry::Of<BeastBreathOne>(),
                BreathEntry::Of<BeastBreathTwo>(),
            },
    };
    return family;
}

} // namespace game

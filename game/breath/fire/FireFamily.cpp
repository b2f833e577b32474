/*
 * Builds the fire family's table, tying its look and fire sound to its five breath classes.
 */
#include "game/breath/fire/FireFamily.h"

#include "game/breath/fire/FireBreathFive.h"
#include "game/breath/fire/FireBreathFour.h"
#include "game/breath/fire/FireBreathOne.h"
#include "game/breath/fire/FireBreathThree.h"
#include "game/breath/fire/FireBreathTwo.h"

namespace game {

// Every call returns the same object, made on the first one; BreathFamilies keeps its address and
// FrameSpriteOf hands out a reference to its string, so it must not become a temporary.
const BreathFamily& FireFamily() {
    static const BreathFamily family{
        .type = BreathType::Fire,
        .name = "fire",
        .frameSprite = "Sprites/UI/cellFrame fire",
        .colour = {0.78f, 0.36f, 0.08f, 1},
        .fireSound = "fire",
        .breaths =
            {
                BreathEntry::Of<FireBreathOne>(),
                BreathEntry::Of<FireBreathTwo>(),
                BreathEntry::Of<FireBreathThree>(),
                BreathEntry::Of<FireBreathFour>(),
                BreathEntry::Of<FireBreathFive>(),
            },
    };
    return family;
}

} // namespace game

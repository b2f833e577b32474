/*
 * Gathers the five wind breaths and the family's look into one table that callers share by
 * reference.
 */
#include "game/breath/wind/WindFamily.h"

#include "game/breath/wind/WindBreathFive.h"
#include "game/breath/wind/WindBreathFour.h"
#include "game/breath/wind/WindBreathOne.h"
#include "game/breath/wind/WindBreathThree.h"
#include "game/breath/wind/WindBreathTwo.h"

namespace game {

const BreathFamily& WindFamily() {
    // Built on the first call only and kept until the program ends, so the reference below never
    // dangles while the game runs.
    static const BreathFamily family{
        .type = BreathType::Wind,
        .name = "wind",
        .frameSprite = "Sprites/UI/cellFrame wind",
        .colour = {0.16f, 0.48f, 0.36f, 1},
        .fireSound = "wind",
        .breaths =
            {
                BreathEntry::Of<WindBreathOne>(),
                BreathEntry::Of<WindBreathTwo>(),
                BreathEntry::Of<WindBreathThree>(),
                BreathEntry::Of<WindBreathFour>(),
                BreathEntry::Of<WindBreathFive>(),
            },
    };
    return family;
}

} // namespace game

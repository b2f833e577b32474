/*
 * Gathers the seven lightning breaths and the family's look into one table that callers share by
 * reference.
 */
#include "game/breath/lightning/LightningFamily.h"

#include "game/breath/lightning/LightningBreathFive.h"
#include "game/breath/lightning/LightningBreathFour.h"
#include "game/breath/lightning/LightningBreathOne.h"
#include "game/breath/lightning/LightningBreathSeven.h"
#include "game/breath/lightning/LightningBreathSix.h"
#include "game/breath/lightning/LightningBreathThree.h"
#include "game/breath/lightning/LightningBreathTwo.h"

namespace game {

const BreathFamily& LightningFamily() {
    // Built on the first call only and kept until the program ends, so callers may hold on to the
    // reference.
    static const BreathFamily family{
        .type = BreathType::Lightning,
        .name = "lightning",
        .frameSprite = "Sprites/UI/cellFrame lightning",
        .colour = {0.62f, 0.46f, 0.04f, 1},
        .fireSound = "",
        .breaths =
            {
                BreathEntry::Of<LightningBreathOne>(),
                BreathEntry::Of<LightningBreathTwo>(),
                BreathEntry::Of<LightningBreathThree>(),
                BreathEntry::Of<LightningBreathFour>(),
                BreathEntry::Of<LightningBreathFive>(),
                BreathEntry::Of<LightningBreathSix>(),
                BreathEntry::Of<LightningBreathSeven>(),
            },
    };
    // The includes above are alphabetical, so the order of the breaths comes from the list alone,
    // which runs from one to seven.
    return family;
}

} // namespace game

/*
 * Builds the flower family's table and hands out a reference to it.
 */
#include "game/breath/flower/FlowerFamily.h"

#include "game/breath/flower/FlowerBreathFive.h"
#include "game/breath/flower/FlowerBreathFour.h"
#include "game/breath/flower/FlowerBreathOne.h"
#include "game/breath/flower/FlowerBreathThree.h"
#include "game/breath/flower/FlowerBreathTwo.h"

namespace game {

const BreathFamily& FlowerFamily() {
    // A function-local static is built on the first call and kept until the program ends, so the
    // reference stays valid and every caller reads the same table.
    static const BreathFamily family{
        .type = BreathType::Flower,
        .name = "flower",
        .frameSprite = "Sprites/UI/cellFrame flower",
        .colour = {0.66f, 0.24f, 0.46f, 1},
        .fireSound = "flower",
        .breaths =
            {
                BreathEntry::Of<FlowerBreathOne>(),
                BreathEntry::Of<FlowerBreathTwo>(),
                BreathEntry::Of<FlowerBreathThree>(),
                BreathEntry::Of<FlowerBreathFour>(),
                BreathEntry::Of<FlowerBreathFive>(),
            },
    };
    return family;
}

} // namespace game

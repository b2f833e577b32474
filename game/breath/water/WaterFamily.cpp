/*
 * Gathers the ten water breaths and the family's look into one table that callers share by
 * reference.
 */
#include "game/breath/water/WaterFamily.h"

#include "game/breath/water/WaterBreathEight.h"
#include "game/breath/water/WaterBreathFive.h"
#include "game/breath/water/WaterBreathFour.h"
#include "game/breath/water/WaterBreathNine.h"
#include "game/breath/water/WaterBreathOne.h"
#include "game/breath/water/WaterBreathSeven.h"
#include "game/breath/water/WaterBreathSix.h"
#include "game/breath/water/WaterBreathTen.h"
#include "game/breath/water/WaterBreathThree.h"
#include "game/breath/water/WaterBreathTwo.h"

namespace game {

const BreathFamily& WaterFamily() {
    // Built on the first call only and kept until the program ends, so the reference stays valid.
    // It is const, so callers can read the table but not change it.
    static const BreathFamily family{
        .type = BreathType::Water,
        .name = "water",
        .frameSprite = "Sprites/UI/cellFrame water",
        .colour = {0.12f, 0.36f, 0.62f, 1},
        .fireSound = "",
        .breaths =
            {
                BreathEntry::Of<WaterBreathOne>(),
                BreathEntry::Of<WaterBreathTwo>(),
                BreathEntry::Of<WaterBreathThree>(),
                BreathEntry::Of<WaterBreathFour>(),
                BreathEntry::Of<WaterBreathFive>(),
                BreathEntry::Of<WaterBreathSix>(),
                BreathEntry::Of<WaterBreathSeven>(),
                BreathEntry::Of<WaterBreathEight>(),
                BreathEntry::Of<WaterBreathNine>(),
                BreathEntry::Of<WaterBreathTen>(),
            },
    };
    // The breaths are listed by number, while the includes above are alphabetical and put Ten
    // before Three. A new breath needs both an include and an entry in the list.
    return family;
}

} // namespace game

/*
 * Builds the blood family's table, tying its look and fire sound to its five breath classes.
 */
#include "game/breath/blood/BloodFamily.h"

#include "game/breath/blood/BloodBreathFive.h"
#include "game/breath/blood/BloodBreathFour.h"
#include "game/breath/blood/BloodBreathOne.h"
#include "game/breath/blood/BloodBreathThree.h"
#include "game/breath/blood/BloodBreathTwo.h"

namespace game {

// The table is made on the first call and the same object is returned after that, so pointers and
// string references taken from it by the lookups in BreathFamily.cpp stay valid.
const BreathFamily& BloodFamily() {
    static const BreathFamily family{
        .type = BreathType::Blood,
        .name = "blood",
        .frameSprite = "Sprites/UI/cellFrame blood",
        .colour = {0.56f, 0.14f, 0.09f, 1},
        .fireSound = "blood",
        .breaths =
            {
                BreathEntry::Of<BloodBreathOne>(),
                BreathEntry::Of<BloodBreathTwo>(),
                BreathEntry::Of<BloodBreathThree>(),
                BreathEntry::Of<BloodBreathFour>(),
                BreathEntry::Of<BloodBreathFive>(),
            },
    };
    return family;
}

} // namespace game

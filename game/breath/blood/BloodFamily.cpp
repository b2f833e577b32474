#include "game/breath/blood/BloodFamily.h"

namespace game {

// The blood type has its frame and its overall upgrades from the start; its breaths join this table.
const BreathFamily& BloodFamily() {
    static const BreathFamily family{
        .type = BreathType::Blood,
        .name = "blood",
        .frameSprite = "Sprites/UI/cellFrame blood",
        .colour = {0.56f, 0.14f, 0.09f, 1},
        .fireSound = "",
        .breaths = {},
    };
    return family;
}

} // namespace game

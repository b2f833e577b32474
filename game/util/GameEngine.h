#pragma once
// Sizing icons so that their longer side has a given length and their proportions stay.

#include "engine/Math.h"

namespace game {

class GameEngine {
public:
    // The size for a sprite of `spritePixels` whose longer side becomes `length`.
    static engine::Vector2 FixedSize(engine::Vector2 spritePixels, float length);
};

} // namespace game

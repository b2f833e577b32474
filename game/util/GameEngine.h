#pragma once
// Sizing icons so that their longer side has a given length and their proportions stay.

#include "engine/Math.h"

namespace engine::ui {
class Image;
}

namespace game {

class GameEngine {
public:
    // The size for a sprite of `spritePixels` whose longer side becomes `length`.
    static engine::Vector2 FixedSize(engine::Vector2 spritePixels, float length);
    // Sizes the image's rectangle so that its sprite's longer side is `length` canvas pixels.
    // An image without a sprite, or without a rectangle, is left as it is.
    static void FixImage(engine::ui::Image* image, float length);
};

} // namespace game

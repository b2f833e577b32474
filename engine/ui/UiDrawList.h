#pragma once
// The seam between the UI model and the platform's drawing: the UI system flattens every visible
// canvas into this list once per frame, back to front, in canvas pixels (1080 x 1920, origin at
// the top-left corner, y down). The renderer draws it on top of the world without knowing any
// widget type. Rectangles are given unturned, with the turn to apply about a pivot beside them, so
// a wobbling panel's images and texts turn with it.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SpriteKey.h"

namespace engine::ui {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0; // top-left corner and size, canvas pixels
};

enum class ImageFill { Simple, Horizontal, Vertical, Radial360 };
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct UiDrawImage {
    UiRect rect;
    SpriteId sprite = kNoSprite; // see SpriteKey.h; kNoSprite draws a plain rectangle in `color`
    Color color;                 // multiplied with the sprite, alpha included (canvas-group alpha folded in)
    ImageFill fill = ImageFill::Simple;
    float fillAmount = 1; // 0..1 of the fill direction; Radial360 starts at the top, clockwise
    bool preserveAspect = false;
};

struct UiDrawText {
    UiRect rect;
    std::string text;  // may hold <color=#RRGGBB[AA]> or <color=name> ... </color> tags
    int fontSize = 36; // canvas pixels
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;               // wrap at the rectangle's width; otherwise overflow
    float lineSpacing = 1.0f;       // multiple of the font's line height
    Color outlineColor{0, 0, 0, 0}; // alpha 0: no outline; fades with the text's own alpha
};

struct UiDrawItem {
    enum class Kind { Image, Text } kind = Kind::Image;
    UiDrawImage image;
    UiDrawText text;
    bool clipped = false; // draw only inside `clip` (a mask rectangle of a scroll list)
    UiRect clip;          // never turned, even under a turned mask
    // The item's rectangle (and a text's layout box) is drawn turned by `rotation` degrees,
    // counter-clockwise as seen on screen, about `pivot` (canvas pixels, y down). 0: not turned.
    float rotation = 0;
    Vector2 pivot;
};

using UiDrawList = std::vector<UiDrawItem>;

} // namespace engine::ui

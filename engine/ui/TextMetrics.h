#pragma once
// How big a text is when drawn, for layouts that size themselves to their text. The platform's
// font code installs the real measurer; without one (tests, headless) an estimate from the
// character count is used, so layouts still come out sane.

#include <string_view>

#include "engine/Math.h"

namespace engine::ui {

// Size in canvas pixels of `text` (rich-text tags excluded) at `fontSize`, wrapped at wrapWidth
// when wrapWidth > 0.
using TextMeasurer = Vector2 (*)(std::string_view text, int fontSize, float wrapWidth);

void SetTextMeasurer(TextMeasurer measurer); // nullptr restores the estimate
Vector2 MeasureText(std::string_view text, int fontSize, float wrapWidth);

} // namespace engine::ui

#pragma once
// Pixel sizes of sprites, read from the files themselves (an SVG's width/height or viewBox, a PNG's
// header), so that layout code can keep an icon's proportions without a renderer.

#include "engine/Math.h"

#include <string_view>

namespace engine {

class ContentStore;

class SpriteInfo {
public:
    // The sprite's size in pixels; (0, 0) when it is missing or unreadable.
    static Vector2 PixelSize(ContentStore& store, std::string_view key);
    // The same, from the text of an SVG file or the bytes of a PNG file.
    static Vector2 SvgSize(std::string_view svgText);
    static Vector2 PngSize(std::string_view pngBytes);
};

} // namespace engine

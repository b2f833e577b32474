#pragma once
// Text with SDL_ttf: glyphs are rasterised once per font size bucket into the texture atlases that
// the sprites share and drawn as quads through the shared QuadBatch, so a number that changes every
// frame only lays out quads, in the same batches as the sprites around it.
// Sizes are rounded up to a short list of buckets (and scaled down when drawn) so that texts of
// hundreds of different sizes share a few dozen glyph sets.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/RichTextParser.h"
#include "platform/render/TextureAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextStyle {
    float size = 36;               // font size in layout units
    bool sizeIsLineHeight = false; // size is the line's height rather than the font's em size
    engine::Color color;
    engine::Color outlineColor{0, 0, 0, 0}; // alpha 0: no outline
    engine::ui::TextAlign align = engine::ui::TextAlign::MiddleCenter;
    float boxWidth = 0; // the layout box, top-left corner at the layout origin (x right, y down)
    float boxHeight = 0;
    bool wrap = false; // wrap at boxWidth
    float lineSpacing = 1;
};

class TextDrawer {
public:
    // fontFile nullptr: the system's CJK font. Without a font it says so once and draws nothing.
    TextDrawer(QuadBatch& batch, TextureAtlas& atlas, const char* fontFile = nullptr);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    bool HasFont() const { return !buckets_.empty(); }
    // Lays the text out in the style's box and draws it through toTarget (layout units to renderer
    // coordinates); devicePixelsPerUnit (output pixels per layout unit) picks the glyph size.
    // False when nothing could be drawn.
    bool Draw(std::string_view text, const TextStyle& style, const Affine& toTarget,
              float devicePixelsPerUnit);
    // Size of the text (tags excluded) in layout units at em size fontSize, wrapped when wrapWidth > 0.
    engine::Vector2 Measure(std::string_view text, float fontSize, float wrapWidth);
    // Output pixels per layout unit that Measure assumes (the last frame's), so measured and drawn agree.
    void SetMeasureScale(float devicePixelsPerUnit) { measureScale_ = devicePixelsPerUnit; }

    int GlyphsRasterised() const { return glyphsRasterised_; }
    static std::string FindFontFile();

private:
    struct Bucket {
        int px = 0;
        TTF_Font* font = nullptr;
        TTF_Font* outlined = nullptr; // opened when first needed
        int outline = 1;
        int height = 0; // ascent - descent
        int lineSkip = 0;
        std::array<float, 128> asciiAdvance{}; // < 0: not yet known
    };
    struct Glyph {
        AtlasRegion region;       // texture nullptr: nothing to draw (a space)
        float xoff = 0, yoff = 0; // from the pen position and line top, bucket pixels
    };
    struct Line {
        int begin = 0, end = 0;
        float width = 0;
    };

    int PickBucket(float devicePixels) const;
    bool OpenBucket(int index);
    float Advance(int bucket, char32_t code);
    const Glyph& GetGlyph(int bucket, char32_t code, bool outline);
    // Lines of chars_ at k layout units per bucket pixel.
    void LayOut(int bucket, float k, float wrapWidth);
    float LineWidth(int bucket, float k, int begin, int end);
    float EmFor(const TextStyle& style, float devicePixelsPerUnit, int& bucket);

    QuadBatch& batch_;
    TextureAtlas& atlas_;
    std::vector<unsigned char> fontData_;
    std::vector<Bucket> buckets_; // one per entry of the bucket list, opened lazily
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, float> advances_;
    RichTextParser parser_;
    std::vector<RichChar> chars_;
    std::vector<Line> lines_;
    int glyphsRasterised_ = 0;
    float measureScale_ = 1;
    bool ttfStarted_ = false;
};

} // namespace platform

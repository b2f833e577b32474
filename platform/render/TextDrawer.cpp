#include "platform/render/TextDrawer.h"

#include "engine/Log.h"
#include "engine/ui/TextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Font pixel sizes glyphs are rasterised at; a text is drawn with the next bucket up, scaled down.
constexpr int kBuckets[] = {8,  10, 12, 14, 16, 18,  20,  22,  24,  28,  32,  36,  40,  44,  48, 56,
                            64, 72, 80, 88, 96, 112, 128, 144, 160, 176, 192, 224, 256, 288, 320};
constexpr int kBucketCount = int(sizeof(kBuckets) / sizeof(kBuckets[0]));

// SetTextMeasurer takes a plain function, which cannot carry an object, so the object is found
// here. The drawer constructed last with a usable font answers.
TextDrawer* measurerOwner = nullptr;

engine::Vector2 MeasureWithOwner(std::string_view text, int fontSize, float wrapWidth) {
    return measurerOwner ? measurerOwner->Measure(text, float(fontSize), wrapWidth) : engine::Vector2{};
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool In(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}
// Punctuation that must not start a line, and that must not end one.
constexpr std::u32string_view kNoLineStart = U"，。！？、：；）》」』】〉”’…,.!?;:)]}%";
constexpr std::u32string_view kNoLineEnd = U"（《「『【〈“‘([{";

} // namespace

std::string TextDrawer::FindFontFile() {
    if (const char* env = SDL_getenv("GAME_FONT_FILE"))
        if (FILE* f = std::fopen(env, "rb")) {
            std::fclose(f);
            return env;
        }
    for (const char* path :
         {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
          "/usr/local/share/fonts/wqy-microhei.ttc"})
        if (FILE* f = std::fopen(path, "rb")) {
            std::fclose(f);
            return path;
        }
    return {};
}

TextDrawer::TextDrawer(QuadBatch& batch, TextureAtlas& atlas, const char* fontFile)
    : batch_(batch), atlas_(atlas) {
    std::string file = fontFile ? fontFile : FindFontFile();
    if (FILE* f = file.empty() ? nullptr : std::fopen(file.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        if (size > 0) {
            fontData_.resize(size_t(size));
            if (std::fread(fontData_.data(), 1, fontData_.size(), f) != fontData_.size()) fontData_.clear();
        }
        std::fclose(f);
    }
    if (fontData_.empty()) {
        engine::LogError("no font found (looked for " +
                         (file.empty() ? std::string("wqy-microhei.ttc") : file) + "): texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        engine::LogError(std::string("SDL_ttf cannot start: ") + TTF_GetError() + "; texts are not drawn");
        fontData_.clear();
        return;
    }
    ttfStarted_ = true;
    buckets_.resize(kBucketCount);
    for (int i = 0; i < kBucketCount; ++i) {
        buckets_[i].px = kBuckets[i];
        buckets_[i].asciiAdvance.fill(-1);
    }
    // The largest bucket tells whether the font is usable at all.
    if (!OpenBucket(kBucketCount - 1)) {
        engine::LogError("font " + file + " cannot be opened: " + TTF_GetError() + "; texts are not drawn");
        buckets_.clear();
        return;
    }
    measurerOwner = this;
    engine::ui::SetTextMeasurer(&MeasureWithOwner);
}

TextDrawer::~TextDrawer() {
    if (measurerOwner == this) {
        measurerOwner = nullptr;
        engine::ui::SetTextMeasurer(nullptr);
    }
    for (Bucket& b : buckets_) {
        if (b.font) TTF_CloseFont(b.font);
        if (b.outlined) TTF_CloseFont(b.outlined);
    }
    if (ttfStarted_) TTF_Quit();
}

bool TextDrawer::OpenBucket(int index) {
    Bucket& b = buckets_[index];
    if (b.font) return true;
    // The stream reads fontData_ in place and SDL_ttf keeps reading from it as glyphs are needed,
    // so that buffer must not change or move while a font is open. The 1 makes SDL_ttf close the
    // stream along with the font.
    b.font = TTF_OpenFontRW(SDL_RWFromConstMem(fontData_.data(), int(fontData_.size())), 1, b.px);
    if (!b.font) return false;
    b.height = TTF_FontHeight(b.font);
    b.lineSkip = std::max(TTF_FontLineSkip(b.font), b.height);
    // The outline grows with the font but never vanishes: 56 px gives 4, 8 px gives 1.
    b.outline = std::max(1, int(std::lround(b.px / 14.0f)));
    return true;
}

// The small slack keeps rounding noise from jumping a bucket: 24.005 still takes 24, while 30
// takes 32. Sizes above the last bucket use it and are scaled up.
int TextDrawer::PickBucket(float devicePixels) const {
    for (int i = 0; i < kBucketCount; ++i)
        if (float(kBuckets[i]) >= devicePixels - 0.01f) return i;
    return kBucketCount - 1;
}

// Result is in bucket pixels, before scaling. ASCII has a flat array because it is asked for most
// cheaply there; other codes go through the map. Control characters and failed lookups are stored
// as 0, so they are not asked for again.
float TextDrawer::Advance(int bucket, char32_t code) {
    Bucket& b = buckets_[bucket];
    if (code < 128 && b.asciiAdvance[code] >= 0) return b.asciiAdvance[code];
    uint64_t key = (uint64_t(bucket) << 32) | code;
    if (code >= 128)
        if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int advance = 0;
    if (code >= 0x20 && code <= 0x10FFFF && OpenBucket(bucket))
        if (TTF_GlyphMetrics32(b.font, Uint32(code), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            advance = 0;
    float a = float(advance);
    if (code < 128)
        b.asciiAdvance[code] = a;
    else
        advances_[key] = a;
    return a;
}

const TextDrawer::Glyph& TextDrawer::GetGlyph(int bucket, char32_t code, bool outline) {
    uint64_t key = (uint64_t(bucket) << 40) | (uint64_t(outline) << 32) | code;
    auto [it, inserted] = glyphs_.try_emplace(key);
    Glyph& g = it->second;
    if (!inserted) return g;
    if (code <= 0x20 || code == 0x3000 || code > 0x10FFFF || !OpenBucket(bucket)) return g;
    Bucket& b = buckets_[bucket];
    TTF_Font* font = b.font;
    if (outline) {
        if (!b.outlined) {
            b.outlined = TTF_OpenFontRW(SDL_RWFromConstMem(fontData_.data(), int(fontData_.size())), 1, b.px);
            if (b.outlined) TTF_SetFontOutline(b.outlined, b.outline);
        }
        font = b.outlined;
        if (!font) return g;
    }
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, Uint32(code), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    ++glyphsRasterised_;
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    int minx = 0;
    TTF_GlyphMetrics32(b.font, Uint32(code), &minx, nullptr, nullptr, nullptr, nullptr);
    // A clear border, so linear filtering never reads a neighbour.
    if (argb && argb->w > 0 && argb->h > 0 && atlas_.Add(argb, TextureAtlas::Border::Clear, g.region)) {
        g.xoff = float(std::min(0, minx));
        g.yoff = float(b.lineSkip - b.height) / 2;
        if (outline) {
            // The outlined glyph is larger on every side; centre it on the plain one.
            const Glyph& plain = GetGlyph(bucket, code, false);
            int plainW = plain.region.texture ? plain.region.width : argb->w - 2 * b.outline;
            int plainH = plain.region.texture ? plain.region.height : argb->h - 2 * b.outline;
            g.xoff -= float(argb->w - plainW) / 2;
            g.yoff -= float(argb->h - plainH) / 2;
        }
    }
    if (argb && argb != s) SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return g; // map nodes stay put when the table grows
}

// Trailing spaces, ideographic ones included, do not count, so centred and right-aligned lines are
// placed by their last visible character.
float TextDrawer::LineWidth(int bucket, float k, int begin, int end) {
    while (end > begin && (chars_[end - 1].code == ' ' || chars_[end - 1].code == 0x3000))
        --end;
    float w = 0;
    for (int i = begin; i < end; ++i)
        w += Advance(bucket, chars_[i].code);
    return w * k;
}

// Greedy wrapping over chars_. The last line is pushed even when it is empty, so lines_ has at
// least one entry, which Draw relies on when it takes size() - 1; "a\n" gives two lines. A
// wrapWidth of 0 breaks only at newlines.
void TextDrawer::LayOut(int bucket, float k, float wrapWidth) {
    lines_.clear();
    int n = int(chars_.size());
    int lineStart = 0, lastBreak = -1;
    float width = 0;
    // Reads the previous character, so i must be at least 1; the caller's i > lineStart ensures
    // it.
    auto canBreakBefore = [&](int i) {
        char32_t cur = chars_[i].code, prev = chars_[i - 1].code;
        if (In(cur, kNoLineStart) || In(prev, kNoLineEnd)) return false;
        return prev == ' ' || IsCjk(cur) || IsCjk(prev);
    };
    for (int i = 0; i < n; ++i) {
        char32_t code = chars_[i].code;
        if (code == '\n') {
            lines_.push_back({lineStart, i, LineWidth(bucket, k, lineStart, i)});
            lineStart = i + 1;
            width = 0;
            lastBreak = -1;
            continue;
        }
        if (i > lineStart && canBreakBefore(i)) lastBreak = i;
        float advance = Advance(bucket, code) * k;
        // Requiring i > lineStart gives every wrapped line at least one character, however narrow
        // the box. Spaces may hang over the edge, and the slack lets text fit a box of exactly its
        // measured width.
        if (wrapWidth > 0 && i > lineStart && code != ' ' && width + advance > wrapWidth + 0.01f) {
            // Without a break opportunity the word is cut at i. Example with 10-wide characters
            // and wrapWidth 50: "ab cde" overflows at 'e' with the last break at 'c', so "ab " is
            // pushed, "cd" is recounted as 20, and 'e' makes it 30.
            int brk = lastBreak > lineStart ? lastBreak : i;
            lines_.push_back({lineStart, brk, LineWidth(bucket, k, lineStart, brk)});
            lineStart = brk;
            while (lineStart < i && chars_[lineStart].code == ' ')
                ++lineStart;
            width = 0;
            for (int j = lineStart; j < i; ++j)
                width += Advance(bucket, chars_[j].code) * k;
            lastBreak = -1;
        }
        width += advance;
    }
    lines_.push_back({lineStart, n, LineWidth(bucket, k, lineStart, n)});
}

// Converts a line height to an em size with the largest bucket's proportions, where pixel rounding
// matters least; the constructor has already opened it. If its px were 320 and its lineSkip 384, a
// size of 36 would give an em of 30.
float TextDrawer::EmFor(const TextStyle& style, float devicePixelsPerUnit, int& bucket) {
    float em = style.size;
    if (style.sizeIsLineHeight) {
        const Bucket& big = buckets_.back();
        em = style.size * float(big.px) / float(big.lineSkip);
    }
    bucket = PickBucket(em * devicePixelsPerUnit);
    return em;
}

bool TextDrawer::Draw(std::string_view text, const TextStyle& style, const Affine& toTarget,
                      float devicePixelsPerUnit) {
    if (!HasFont() || text.empty() || style.size <= 0 || !(devicePixelsPerUnit > 0)) return false;
    int bucket = 0;
    float em = EmFor(style, devicePixelsPerUnit, bucket);
    if (!OpenBucket(bucket)) return false;
    const Bucket& b = buckets_[bucket];
    float k = em / float(b.px);
    parser_.Parse(text, style.color, chars_);
    LayOut(bucket, k, style.wrap ? style.boxWidth : 0);

    using engine::ui::TextAlign;
    int a = int(style.align);
    int column = a % 3, row = a / 3; // TextAlign runs upper-left ... lower-right
    float lineHeight = float(b.lineSkip) * k;
    float pitch = lineHeight * style.lineSpacing;
    float blockHeight = lineHeight + pitch * float(lines_.size() - 1);
    float top = row == 0 ? 0 : row == 1 ? (style.boxHeight - blockHeight) / 2 : style.boxHeight - blockHeight;

    bool outline = style.outlineColor.a > 0;
    SDL_Color outlineColor = ToSdlColor(style.outlineColor);
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        bool outlinePass = pass == 0;
        float y = top;
        for (const Line& line : lines_) {
            float x = column == 0   ? 0
                      : column == 1 ? (style.boxWidth - line.width) / 2
                                    : style.boxWidth - line.width;
            for (int i = line.begin; i < line.end; ++i) {
                const RichChar& ch = chars_[i];
                const Glyph& g = GetGlyph(bucket, ch.code, outlinePass);
                if (g.region.texture) {
                    const AtlasRegion& r = g.region;
                    float gx = x + g.xoff * k, gy = y + g.yoff * k;
                    float gw = float(r.width) * k, gh = float(r.height) * k;
                    SDL_FPoint p[4] = {toTarget.Apply(gx, gy), toTarget.Apply(gx + gw, gy),
                                       toTarget.Apply(gx + gw, gy + gh), toTarget.Apply(gx, gy + gh)};
                    SDL_FPoint uv[4] = {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
                    SDL_Color c = outlinePass ? outlineColor : ToSdlColor(ch.color);
                    if (outlinePass) c.a = Uint8(c.a * std::clamp(ch.color.a, 0.0f, 1.0f));
                    batch_.Quad(r.texture, p, uv, c);
                }
                x += Advance(bucket, ch.code) * k;
            }
            y += pitch;
        }
    }
    return true;
}

// Uses the default style, so fontSize is an em size and the height has no extra line spacing. The
// bucket comes from measureScale_; a different scale in Draw can pick another bucket with slightly
// different advances.
engine::Vector2 TextDrawer::Measure(std::string_view text, float fontSize, float wrapWidth) {
    if (!HasFont() || text.empty() || fontSize <= 0) return {};
    TextStyle style;
    style.size = fontSize;
    int bucket = 0;
    float em = EmFor(style, measureScale_, bucket);
    if (!OpenBucket(bucket)) return {};
    float k = em / float(buckets_[bucket].px);
    parser_.Parse(text, engine::Color::White(), chars_);
    LayOut(bucket, k, wrapWidth);
    float width = 0;
    for (const Line& line : lines_)
        width = std::max(width, line.width);
    float lineHeight = float(buckets_[bucket].lineSkip) * k;
    return {width, lineHeight * float(lines_.size())};
}

} // namespace platform

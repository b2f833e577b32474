#include "engine/ui/TextMetrics.h"

#include "engine/Context.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine::ui {

namespace {

constexpr float kLatinWidth = 0.55f; // of the font size, per character
constexpr float kCjkWidth = 1.0f;
constexpr float kLineHeight = 1.25f;

// Decodes one UTF-8 code point at text[i] and advances i; a broken byte counts as one character.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xfffd;
    }
    uint32_t cp = c & (0x3fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((cc & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x2e80 && cp <= 0x9fff) ||
           (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xf900 && cp <= 0xfaff) ||
           (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xffef) || cp >= 0x20000;
}

Vector2 Estimate(std::string_view text, int fontSize, float wrapWidth) {
    if (text.empty() || fontSize <= 0) return {0, 0};
    const float size = static_cast<float>(fontSize);
    float widest = 0, line = 0;
    float word = 0;        // width of the Latin word being read, not yet placed
    bool lineEmpty = true; // nothing but the word being read is on this line
    int lines = 1;
    auto newLine = [&] {
        widest = std::max(widest, line);
        line = 0;
        lineEmpty = true;
        ++lines;
    };
    // Places a piece that may not be broken (a word, one CJK character) on the current line.
    auto place = [&](float width) {
        if (wrapWidth > 0 && !lineEmpty && line + width > wrapWidth) newLine();
        // A word wider than the whole line is broken where it overflows.
        const float charWidth = size * kLatinWidth;
        while (wrapWidth > 0 && width > wrapWidth && lineEmpty) {
            float fits = std::max(charWidth, std::floor(wrapWidth / charWidth) * charWidth);
            line = fits;
            width -= fits;
            newLine();
        }
        line += width;
        lineEmpty = false;
    };
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            if (word > 0) place(word);
            word = 0;
            newLine();
        } else if (cp == ' ' || cp == '\t') {
            if (word > 0) place(word);
            word = 0;
            if (!lineEmpty) line += size * kLatinWidth; // spaces at a line's start are dropped
        } else if (IsWide(cp)) {
            if (word > 0) place(word);
            word = 0;
            place(size * kCjkWidth);
        } else {
            word += size * kLatinWidth;
        }
    }
    if (word > 0) place(word);
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * size * kLineHeight};
}

} // namespace

void SetTextMeasurer(TextMeasurer measurer) {
    TheContext().textMeasurer = measurer;
}

Vector2 MeasureText(std::string_view text, int fontSize, float wrapWidth) {
    // Tags take no room; the stripped copy reuses one buffer so measuring does not allocate.
    static std::string stripped;
    if (text.find('<') != std::string_view::npos) {
        RichText::Strip(text, stripped);
        text = stripped;
    }
    const TextMeasurer installed = TheContext().textMeasurer;
    return installed ? installed(text, fontSize, wrapWidth) : Estimate(text, fontSize, wrapWidth);
}

} // namespace engine::ui

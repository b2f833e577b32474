/*
 * Tagged text is split into coloured runs, and each run is consumed from the front, one code point
 * at a time, until nothing remains.
 */
#include "platform/render/RichTextParser.h"

namespace platform {

// text must not be empty, since the first byte is read unchecked; Parse's loop guarantees that.
char32_t RichTextParser::DecodeUtf8(std::string_view& text) {
    auto byte = [&](size_t i) { return (unsigned char)text[i]; };
    unsigned char c = byte(0);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || size_t(len) > text.size()) {
        text.remove_prefix(1);
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (int i = 1; i < len; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            // Dropping only the lead byte lets decoding resume at the next one: E4 41 gives
            // U+FFFD, then 'A'.
            text.remove_prefix(1);
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i) & 0x3f);
    }
    static constexpr char32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    text.remove_prefix(size_t(len));
    return cp;
}

void RichTextParser::Parse(std::string_view text, engine::Color base, std::vector<RichChar>& out) {
    out.clear();
    engine::ui::RichText::Parse(text, base, runs_);
    for (const engine::ui::RichTextRun& run : runs_) {
        std::string_view rest = run.text;
        while (!rest.empty())
            out.push_back({DecodeUtf8(rest), run.color});
    }
}

} // namespace platform

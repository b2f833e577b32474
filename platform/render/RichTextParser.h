#pragma once
// Turns a UI or world text into characters with their colours for layout: the colour tags are
// read by engine::ui::RichText, and each run's UTF-8 is decoded (a broken byte becomes U+FFFD).

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RichText.h"

namespace platform {

struct RichChar {
    char32_t code = 0;
    engine::Color color;
};

class RichTextParser {
public:
    // out is cleared first; its storage and the parser's are reused, so a steady frame does not allocate.
    void Parse(std::string_view text, engine::Color base, std::vector<RichChar>& out);
    // One code point from the front of text; advances text.
    static char32_t DecodeUtf8(std::string_view& text);

private:
    std::vector<engine::ui::RichTextRun> runs_;
};

} // namespace platform

/*
 * Cuts a tagged string into coloured pieces in one pass. Walk stops at each '<', ReadTag decides
 * whether a known tag begins there, and a small stack holds the colours of the open tags. Parse
 * collects the pieces as runs and Strip joins their text; sharing Walk keeps the two agreed on
 * what counts as a tag. Pieces are views into the source, which must outlive the runs.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstring>

namespace engine::ui {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for the negative values a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

enum class TagKind { None, ColorOpen, ColorClose, Ignored };

// Reads a tag starting at source[at] == '<'. Returns its kind and length; None when the text there
// is not a tag we know, so it shows as written.
TagKind ReadTag(std::string_view source, size_t at, size_t& length, Color& color) {
    size_t close = source.find('>', at + 1);
    if (close == std::string_view::npos) return TagKind::None;
    std::string_view body = source.substr(at + 1, close - at - 1);
    // A second '<' before the '>' makes the first one plain text, as in "1 < 2" followed by a real
    // tag; Walk then moves on and finds that tag by itself.
    if (body.find('<') != std::string_view::npos) return TagKind::None;
    length = close - at + 1;
    if (StartsWithIgnoreCase(body, "color=")) {
        std::string_view value = body.substr(6);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return RichText::ParseColor(value, color) ? TagKind::ColorOpen : TagKind::None;
    }
    if (EqualsIgnoreCase(body, "/color")) return TagKind::ColorClose;
    if (EqualsIgnoreCase(body, "b") || EqualsIgnoreCase(body, "/b") || EqualsIgnoreCase(body, "i") ||
        EqualsIgnoreCase(body, "/i") || EqualsIgnoreCase(body, "/size"))
        return TagKind::Ignored;
    // Only whole numbers pass: "size=12" is dropped from the text, while "size=", "size=-1" and
    // "size=1.5" show as written.
    if (StartsWithIgnoreCase(body, "size=") && body.size() > 5) {
        for (char c : body.substr(5))
            if (!std::isdigit(static_cast<unsigned char>(c))) return TagKind::None;
        return TagKind::Ignored;
    }
    return TagKind::None;
}

// Walks the source, calling text(piece, colour) for every piece between tags.
template <class F>
void Walk(std::string_view source, Color baseColor, F&& text) {
    // Colours of the open tags; deeper nesting than this keeps the innermost colours it can hold.
    constexpr int kMaxDepth = 16;
    Color stack[kMaxDepth];
    int depth = 0; // open colour tags, counted beyond kMaxDepth too
    auto current = [&] {
        // At depth 17 this still reads entry 15, the sixteenth colour. Since depth counts on past
        // the limit, each closing tag still pairs with its own opening tag.
        return depth == 0 ? baseColor : stack[(depth < kMaxDepth ? depth : kMaxDepth) - 1];
    };
    size_t start = 0, i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        size_t length = 0;
        Color tagColor;
        TagKind kind = ReadTag(source, i, length, tagColor);
        if (kind == TagKind::ColorClose && depth == 0) kind = TagKind::None; // nothing to close: plain text
        if (kind == TagKind::None) {
            // Only the '<' is passed and start stays put, so the character becomes part of the
            // surrounding piece.
            ++i;
            continue;
        }
        // Must come before the stack changes: this piece still has the colour in force ahead of
        // the tag.
        if (i > start) text(source.substr(start, i - start), current());
        if (kind == TagKind::ColorOpen) {
            // Alpha is multiplied with the base's, not with the enclosing tag's: a base of 0.5 and
            // a tag of 0.5 give 0.25 at any depth.
            if (depth < kMaxDepth)
                stack[depth] = {tagColor.r, tagColor.g, tagColor.b, tagColor.a * baseColor.a};
            ++depth;
        } else if (kind == TagKind::ColorClose) {
            --depth;
        }
        i += length;
        start = i;
    }
    if (start < source.size()) text(source.substr(start), current());
}

} // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        char buf[10] = {};
        // Nine characters, '#' and eight digits, leave the last zero of buf as the terminator,
        // which a string_view does not supply.
        if (value.size() > 9) return false;
        std::memcpy(buf, value.data(), value.size());
        return Color::FromHex(buf, out);
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    };
    for (const Named& n : kNames)
        if (EqualsIgnoreCase(value, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

void RichText::Parse(std::string_view source, Color baseColor, std::vector<RichTextRun>& out) {
    out.clear();
    Walk(source, baseColor, [&out](std::string_view piece, Color color) { out.push_back({piece, color}); });
}

void RichText::Strip(std::string_view source, std::string& out) {
    out.clear();
    Walk(source, Color::White(), [&out](std::string_view piece, Color) { out.append(piece); });
}

std::string RichText::Strip(std::string_view source) {
    std::string out;
    Strip(source, out);
    return out;
}

} // namespace engine::ui

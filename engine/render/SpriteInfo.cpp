/*
 * Finds a sprite's size without decoding its image. PixelSize looks in the store's cache first,
 * then tries the SVG file and, only if there is none, the PNG, and hands the content to SvgSize or
 * PngSize. Zero means "unknown" throughout: the helpers return it instead of reporting an error,
 * and SvgSize takes it as the sign to try the viewBox.
 */
#include "engine/render/SpriteInfo.h"

#include "engine/ContentStore.h"

#include <cstdlib>
#include <map>
#include <string>

namespace engine {

namespace {
// The value of attribute `name` in the <svg ...> element, or "".
std::string Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // A match counts only at the start of a word, so looking for "width" passes over
        // "stroke-width" and the search goes on behind it.
        bool wordStart = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                         tag[pos - 1] == '\r';
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ')
            ++eq;
        if (wordStart && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ')
                ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos) return std::string(tag.substr(q + 1, end - q - 1));
            }
        }
        pos += name.size();
    }
    return {};
}

// A length such as "128", "128px" or "12.5"; percentages and other units count as unknown.
float Length(const std::string& s) {
    if (s.empty() || s.find('%') != std::string::npos) return 0;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return 0;
    std::string unit(end);
    // Whatever follows the number must be nothing or exactly "px": "12.5px" gives 12.5, "2em"
    // gives 0.
    return unit.empty() || unit == "px" ? v : 0;
}
} // namespace

Vector2 SpriteInfo::SvgSize(std::string_view text) {
    size_t start = text.find("<svg");
    if (start == std::string_view::npos) return {};
    size_t end = text.find('>', start);
    if (end == std::string_view::npos) return {};
    std::string_view tag = text.substr(start, end - start);
    float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    // Both lengths must be known; width="100%" with height="50" falls through to the viewBox.
    if (w > 0 && h > 0) return {w, h};
    std::string vb = Attribute(tag, "viewBox");
    float v[4] = {};
    const char* p = vb.c_str();
    for (float& f : v) {
        char* e = nullptr;
        f = std::strtof(p, &e);
        // No number could be read here, which also covers a missing viewBox, since its text is
        // then empty.
        if (e == p) return {};
        p = e;
        while (*p == ',' || *p == ' ')
            ++p;
    }
    // The first two numbers are the origin and are not used: "0 0 64 32" gives 64 by 32.
    return v[2] > 0 && v[3] > 0 ? Vector2(v[2], v[3]) : Vector2();
}

Vector2 SpriteInfo::PngSize(std::string_view b) {
    // The height occupies bytes 20 to 23, so 24 bytes are the least that can be read below.
    if (b.size() < 24 || b.substr(1, 3) != "PNG" || b.substr(12, 4) != "IHDR") return {};
    auto be32 = [&](size_t at) {
        // Going through unsigned char keeps bytes of 128 and above from turning negative and
        // spoiling the higher bits. Bytes 0, 0, 1, 2 give 258.
        return static_cast<float>((static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
                                  (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
                                  (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
                                  static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])));
    };
    return {be32(16), be32(20)};
}

namespace {
// Sizes never change while the game runs; each store reads each of its files once.
struct PixelSizes {
    std::map<std::string, Vector2, std::less<>> byKey;
};
} // namespace

Vector2 SpriteInfo::PixelSize(ContentStore& store, std::string_view key) {
    auto& cache = store.Cache<PixelSizes>().byKey;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Vector2 size;
    if (auto svg = store.ReadText(key, {"svg"}))
        size = SvgSize(*svg);
    else if (auto png = store.ReadText(key, {"png"}))
        size = PngSize(*png);
    // A size of (0, 0) is stored too, so a missing or unreadable sprite is not looked for again.
    cache.emplace(std::string(key), size);
    return size;
}

} // namespace engine

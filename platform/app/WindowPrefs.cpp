/*
 * Turns the stored preference text into window settings and back. Parse starts from the defaults
 * and replaces what it can read, so it always returns usable values, while Check applies just the
 * outer test of Parse, that the text is a JSON object.
 */
#include "platform/app/WindowPrefs.h"

#include <nlohmann/json.hpp>

namespace platform {

WindowPrefs WindowPrefs::Parse(const std::string& text) {
    WindowPrefs prefs;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return prefs;
    auto size = [&j](const char* name, int fallback) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_number_integer()) return fallback;
        // Read as 64 bits so that 5000000000 fails the range test instead of wrapping into a
        // plausible int.
        int64_t v = it->get<int64_t>();
        return v >= kMinSize && v <= kMaxSize ? static_cast<int>(v) : fallback;
    };
    // The two sides go together: one good side beside garbage would make a window of no sane shape.
    int width = size("width", -1), height = size("height", -1);
    // A missing or out-of-range side arrives here as -1.
    if (width > 0 && height > 0) {
        prefs.width = width;
        prefs.height = height;
    }
    if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) prefs.fullscreen = it->get<bool>();
    return prefs;
}

std::string WindowPrefs::Check(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false).is_object() ? "" : "not a JSON object";
}

std::string WindowPrefs::ToText() const {
    nlohmann::ordered_json j;
    j["width"] = width;
    j["height"] = height;
    j["fullscreen"] = fullscreen;
    return j.dump();
}

} // namespace platform

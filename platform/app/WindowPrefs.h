#pragma once
// The window's size and mode, remembered between runs under the preference key "window".
// Unreadable or absurd text gives the defaults rather than an unusable window.

#include <string>

namespace platform {

struct WindowPrefs {
    static constexpr const char* kKey = "window";
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr int kMinSize = 120;
    static constexpr int kMaxSize = 16384;

    int width = kDefaultWidth; // windowed size, screen points
    int height = kDefaultHeight;
    bool fullscreen = false;

    static WindowPrefs Parse(const std::string& text);
    // Why stored text cannot serve ("" when it can): only text that is not a JSON object.
    static std::string Check(const std::string& text);
    std::string ToText() const;
};

} // namespace platform

#include "engine/Json.h"

#include <algorithm>

namespace engine {

std::optional<Json> ParseJson(const std::string& text, const std::string& source, std::string& error) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        size_t upTo = std::min<size_t>(e.byte, text.size());
        long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n');
        std::string what = e.what();
        // nlohmann's message starts with its own prefix; keep the reason only.
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        error = source + ":" + std::to_string(line) + ": " + what;
        return std::nullopt;
    }
}

} // namespace engine

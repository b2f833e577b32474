/*
 * Wraps the JSON library so that bad content turns into a return value and a message instead of an
 * exception. ParseJson builds the tree, the converters check a number's kind and range before
 * narrowing it, and ForEachObject walks the result recursively. The converters leave their output
 * untouched when they refuse.
 */
#include "engine/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    } catch (const Json::exception& e) {
        // A number beyond the range of a double: the message quotes it, and its first place in
        // the text gives the line.
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        std::string place;
        // Without a quoted token that occurs in the text, `place` stays empty and the message
        // carries no line.
        if (auto q = what.find('\''); q != std::string::npos) {
            std::string token = what.substr(q + 1, what.find('\'', q + 1) - q - 1);
            if (auto at = text.find(token); !token.empty() && at != std::string::npos)
                place = ":" + std::to_string(
                                  1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        }
        error = source + place + ": " + what;
        return std::nullopt;
    }
}

bool JsonToFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Checked as a double, because casting a value beyond the float range is undefined: 1e39 is
    // refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonToInt(const Json& j, int& out) {
    // Unsigned values also count as integers, so they are tested first; read as int64_t, one above
    // its range would turn negative and could pass. A number written as 3.0 is a float and is
    // refused.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    } else if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    } else {
        return false;
    }
    out = static_cast<int>(j.get<int64_t>());
    return true;
}

std::string JsonTextOr(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

void ForEachObject(const Json& node, const std::function<void(const Json&)>& visit) {
    if (node.is_object()) visit(node);
    if (node.is_structured())
        for (const Json& child : node)
            ForEachObject(child, visit);
}

} // namespace engine

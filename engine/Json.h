#pragma once
// JSON reading with messages that name the file and the line.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Parses text; on failure returns nothing and fills `error` with "<source>:<line>: <reason>".
std::optional<Json> ParseJson(const std::string& text, const std::string& source, std::string& error);

} // namespace engine

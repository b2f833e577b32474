#pragma once
// JSON reading with messages that name the file and the line.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Parses text; on failure returns nothing and fills `error` with "<source>:<line>: <reason>".
// Never throws, whatever the text (a number too large for a double is a failure like any other).
std::optional<Json> ParseJson(const std::string& text, const std::string& source, std::string& error);

// Conversions that refuse what the target cannot hold instead of wrapping or overflowing.
bool JsonToFloat(const Json& j, float& out); // any number within the range of a float
bool JsonToInt(const Json& j, int& out);     // a whole number within the range of an int
// The text under `key` of an object; empty when `j` is no object or the value is no text.
std::string JsonTextOr(const Json& j, const char* key);
// Calls `visit` on every object in the tree under `node`, itself included, each before the ones it
// holds (a scene's objects, their components, a nested template's fields).
void ForEachObject(const Json& node, const std::function<void(const Json&)>& visit);

} // namespace engine

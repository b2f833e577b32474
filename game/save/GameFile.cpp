#include "game/save/GameFile.h"

#include "engine/Json.h"

#include <limits>

namespace game {

namespace {

using engine::Json;
using engine::OrderedJson;

// Each reader leaves `out` alone and returns false when the value has the wrong shape.
bool ReadInt(const Json& j, int32_t& out) {
    if (j.is_number_integer()) {
        // Unsigned and signed values outside 32 bits are damage, not a balance to wrap around.
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    return false;
}

bool ReadString(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool ReadBool(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool ReadStrings(const Json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    std::vector<std::string> list;
    list.reserve(j.size());
    for (const Json& item : j) {
        if (!item.is_string()) return false;
        list.push_back(item.get<std::string>());
    }
    out = std::move(list);
    return true;
}

bool ReadBranches(const Json& j, std::vector<UpgradeTreeBranch>& out) {
    if (!j.is_array()) return false;
    std::vector<UpgradeTreeBranch> list;
    for (const Json& item : j) {
        if (!item.is_object()) return false;
        UpgradeTreeBranch b;
        if (auto it = item.find("upgradeTreeName"); it != item.end() && !ReadString(*it, b.upgradeTreeName))
            return false;
        if (auto it = item.find("level"); it != item.end() && !ReadInt(*it, b.level)) return false;
        list.push_back(std::move(b));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool ReadKey(const Json& obj, const char* key, T& field, bool (*read)(const Json&, T&), std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true; // absent: the default stays
    if (read(*it, field)) return true;
    error = std::string("\"") + key + "\" has the wrong type";
    return false;
}

} // namespace

std::string GameFile::ToJsonText() const {
    OrderedJson j;
    j["roundIndex"] = roundIndex;
    j["goldCount"] = goldCount;
    j["featherCount"] = featherCount;
    j["currentCharacter"] = currentCharacter;
    j["currentLevel"] = currentLevel;
    j["unlockedCharacterList"] = unlockedCharacterList;
    j["unlockedLevelList"] = unlockedLevelList;
    OrderedJson branches = OrderedJson::array();
    for (const UpgradeTreeBranch& b : upgradeTreeBranchList) {
        OrderedJson entry;
        entry["upgradeTreeName"] = b.upgradeTreeName;
        entry["level"] = b.level;
        branches.push_back(std::move(entry));
    }
    j["upgradeTreeBranchList"] = std::move(branches);
    j["remindStuffList"] = remindStuffList;
    j["trainingCharacterList"] = trainingCharacterList;
    j["unlockedBreathList"] = unlockedBreathList;
    j["trainingResultList"] = trainingResultList;
    j["pickedRelicList"] = pickedRelicList;
    j["audio"] = audio;
    j["bgm"] = bgm;
    // Replacing bad bytes keeps a save from failing over one odd key.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<GameFile> GameFile::FromJsonText(const std::string& text, std::string& error) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    GameFile f;
    bool ok = ReadKey(j, "roundIndex", f.roundIndex, ReadInt, error) &&
              ReadKey(j, "goldCount", f.goldCount, ReadInt, error) &&
              ReadKey(j, "featherCount", f.featherCount, ReadInt, error) &&
              ReadKey(j, "currentCharacter", f.currentCharacter, ReadString, error) &&
              ReadKey(j, "currentLevel", f.currentLevel, ReadString, error) &&
              ReadKey(j, "unlockedCharacterList", f.unlockedCharacterList, ReadStrings, error) &&
              ReadKey(j, "unlockedLevelList", f.unlockedLevelList, ReadStrings, error) &&
              ReadKey(j, "upgradeTreeBranchList", f.upgradeTreeBranchList, ReadBranches, error) &&
              ReadKey(j, "remindStuffList", f.remindStuffList, ReadStrings, error) &&
              ReadKey(j, "trainingCharacterList", f.trainingCharacterList, ReadStrings, error) &&
              ReadKey(j, "unlockedBreathList", f.unlockedBreathList, ReadStrings, error) &&
              ReadKey(j, "trainingResultList", f.trainingResultList, ReadStrings, error) &&
              ReadKey(j, "pickedRelicList", f.pickedRelicList, ReadStrings, error) &&
              ReadKey(j, "audio", f.audio, ReadBool, error) && ReadKey(j, "bgm", f.bgm, ReadBool, error);
    if (!ok) return std::nullopt;
    return f;
}

} // namespace game

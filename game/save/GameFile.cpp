#include "game/save/GameFile.h"

#include "engine/Json.h"

#include <limits>
#include <variant>

namespace game {

namespace {

using engine::Json;
using engine::OrderedJson;

// Each reader leaves `out` alone and returns false when the value has the wrong shape.
bool Read(const Json& j, int32_t& out) {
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

bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool Read(const Json& j, std::vector<std::string>& out) {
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

bool Read(const Json& j, std::vector<UpgradeTreeBranch>& out) {
    if (!j.is_array()) return false;
    std::vector<UpgradeTreeBranch> list;
    for (const Json& item : j) {
        if (!item.is_object()) return false;
        UpgradeTreeBranch b;
        if (auto it = item.find("upgradeTreeName"); it != item.end() && !Read(*it, b.upgradeTreeName))
            return false;
        if (auto it = item.find("level"); it != item.end() && !Read(*it, b.level)) return false;
        list.push_back(std::move(b));
    }
    out = std::move(list);
    return true;
}

// Writers in the shape the readers above accept: numbers, flags, texts and lists of texts as they
// are; branches as objects.
template <class T>
void Write(OrderedJson& j, const T& v) {
    j = v;
}
void Write(OrderedJson& j, const std::vector<UpgradeTreeBranch>& v) {
    j = OrderedJson::array();
    for (const UpgradeTreeBranch& b : v) {
        OrderedJson entry;
        entry["upgradeTreeName"] = b.upgradeTreeName;
        entry["level"] = b.level;
        j.push_back(std::move(entry));
    }
}

// One row per stored key, in the order the text lists them. The member's type is the key's kind,
// so writing and reading cannot disagree; adding a key to the save is one row here.
using Member = std::variant<int32_t GameFile::*, bool GameFile::*, std::string GameFile::*,
                            std::vector<std::string> GameFile::*, std::vector<UpgradeTreeBranch> GameFile::*>;
struct SaveKey {
    const char* name;
    Member member;
};
const SaveKey kSaveKeys[] = {
    {"roundIndex", &GameFile::roundIndex},
    {"goldCount", &GameFile::goldCount},
    {"featherCount", &GameFile::featherCount},
    {"currentCharacter", &GameFile::currentCharacter},
    {"currentLevel", &GameFile::currentLevel},
    {"unlockedCharacterList", &GameFile::unlockedCharacterList},
    {"unlockedLevelList", &GameFile::unlockedLevelList},
    {"upgradeTreeBranchList", &GameFile::upgradeTreeBranchList},
    {"remindStuffList", &GameFile::remindStuffList},
    {"trainingCharacterList", &GameFile::trainingCharacterList},
    {"unlockedBreathList", &GameFile::unlockedBreathList},
    {"trainingResultList", &GameFile::trainingResultList},
    {"pickedRelicList", &GameFile::pickedRelicList},
    {"audio", &GameFile::audio},
    {"bgm", &GameFile::bgm},
};

} // namespace

std::string GameFile::ToJsonText() const {
    OrderedJson j = OrderedJson::object();
    for (const SaveKey& key : kSaveKeys)
        std::visit([&](auto member) { Write(j[key.name], this->*member); }, key.member);
    // Replacing bad bytes keeps a save from failing over one odd key.
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<GameFile> GameFile::FromJsonText(const std::string& text, std::string& error,
                                               std::string* repairs) {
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
    for (const SaveKey& key : kSaveKeys) {
        auto it = j.find(key.name);
        if (it == j.end()) continue; // absent: the default stays
        // Each reader leaves the member alone when the value has the wrong shape.
        if (!std::visit([&](auto member) { return Read(*it, f.*member); }, key.member)) {
            error = std::string("\"") + key.name + "\" has the wrong type";
            return std::nullopt;
        }
    }
    // Counts only grow or are spent down to 0: a negative one is damage, and left alone it would
    // let the tree be bought on credit or a level be read as never bought.
    const auto repair = [repairs](int32_t& count, const std::string& what) {
        if (count >= 0) return;
        if (repairs)
            *repairs += (repairs->empty() ? "" : "; ") + what + " was " + std::to_string(count) + ", now 0";
        count = 0;
    };
    repair(f.roundIndex, "roundIndex");
    repair(f.goldCount, "goldCount");
    repair(f.featherCount, "featherCount");
    for (UpgradeTreeBranch& b : f.upgradeTreeBranchList)
        repair(b.level, "the level of \"" + b.upgradeTreeName + "\"");
    return f;
}

} // namespace game

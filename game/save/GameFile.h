#pragma once
// The save record: all progress between runs, stored as one JSON object whose keys follow the
// field order below.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A bought upgrade-tree node and how many times it was bought.
struct UpgradeTreeBranch {
    std::string upgradeTreeName;
    int32_t level = 0; // 1 once the branch is first added
};

// Whether one of the record's lists of names (unlocked, in training, to remind of...) holds `key`.
inline bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

struct GameFile {
    int32_t roundIndex = 0;
    int32_t goldCount = 0;
    int32_t featherCount = 0;
    std::string currentCharacter = "01 tan"; // may be empty when every character is in training
    std::string currentLevel = "01 level one";
    std::vector<std::string> unlockedCharacterList{"01 tan"};
    std::vector<std::string> unlockedLevelList{"01 level one"};
    std::vector<UpgradeTreeBranch> upgradeTreeBranchList;
    std::vector<std::string> remindStuffList;
    std::vector<std::string> trainingCharacterList;
    std::vector<std::string> unlockedBreathList{"water 1", "water 2", "water 3", "water 4", "water 5"};
    std::vector<std::string> trainingResultList;
    std::vector<std::string> pickedRelicList;
    bool audio = true;
    bool bgm = true;

    // The stored text: one JSON object with the fifteen keys in field order. The keys are listed
    // once, in the key table of GameFile.cpp: a new key is one row there (and a member here).
    std::string ToJsonText() const;
    // Reads stored text. Missing keys keep the defaults and unknown keys are ignored; text that is
    // not a JSON object, or a known key holding the wrong type, gives nothing and a reason. A count
    // below 0 (no game action makes one) is read as 0, and `repairs`, when given, says which.
    static std::optional<GameFile> FromJsonText(const std::string& text, std::string& error,
                                                std::string* repairs = nullptr);
};

} // namespace game

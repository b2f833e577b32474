#pragma once
// One node of the permanent upgrade tree. Cells of the tree screen refer to their node directly; the
// node's key is also the branch name under which the save record keeps its bought level.

#include "engine/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterDataSO;
class LevelDataSO;

class UpgradeTreeDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "UpgradeTreeDataSOs";

    const char* TypeName() const override { return "UpgradeTreeDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string upgradeName;
    std::string upgradeNameCH;
    std::string upgradeDesc;
    std::string upgradeDescCH;
    std::string upgradeIcon; // sprite key
    int levelMax = 1;
    int price = 10;          // level n+1 costs (n+1) x price
    float valueForLevel = 0; // shown per level; the run effect itself is fixed in code
    bool percentMode = false;
    std::shared_ptr<const CharacterDataSO> unlockCharacterDataSO; // may be absent
    std::shared_ptr<const LevelDataSO> unlockLevelDataSO;         // may be absent
    // Keys of breath records the node teaches, as training does: buying it makes them training
    // results, announced at once and usable from their confirmation on. May be empty.
    std::vector<std::string> unlockBreathList;

    // The value at levelTemp and, in green, at the next level.
    std::string GetUpgradeDataString(int levelTemp) const;
};

// General format, at most 7 significant digits, no trailing zeros: 15, 0.5, 2.
std::string FormatShownNumber(float value);

} // namespace game

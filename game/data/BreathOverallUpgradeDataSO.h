#pragma once
// One overall upgrade for every breath of one type, offered when a breath of that type reaches its
// top level; its effect is fixed in code by its key.

#include "engine/Record.h"
#include "game/data/UpgradeDataSO.h"

#include <string>

namespace game {

class BreathOverallUpgradeDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "BreathOverallUpgradeDataSOs";

    const char* TypeName() const override { return "BreathOverallUpgradeDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string upgradeName;
    std::string upgradeNameCH;
    std::string upgradeDescCH;
    std::string upgradeDesc; // English description
    std::string upgradeIcon; // sprite key
    BreathType thisBreathType = BreathType::Water;

    std::string GetDesc() const;
    std::string ShownDesc() const;              // GetDesc() in the player's language
    void ShownDescInto(std::string& out) const; // the same, into a string that keeps its room
};

} // namespace game

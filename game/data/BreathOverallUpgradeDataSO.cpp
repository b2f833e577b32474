/*
 * Hands the record's fields to a visitor under fixed names and builds its text of name, line break
 * and description. GetDesc() uses the Chinese strings alone; the two Shown methods pass both
 * languages to Preferences.
 */
#include "game/data/BreathOverallUpgradeDataSO.h"

#include "game/save/Preferences.h"

namespace game {

GAME_RECORD(BreathOverallUpgradeDataSO);

void BreathOverallUpgradeDataSO::VisitFields(engine::FieldVisitor& v) {
    // The quoted names are what the visitor receives, so they should stay as they are when a
    // member is renamed.
    v.Field("upgradeName", upgradeName);
    v.Field("upgradeNameCH", upgradeNameCH);
    v.Field("upgradeDescCH", upgradeDescCH);
    v.Field("upgradeDesc", upgradeDesc);
    v.Field("upgradeIcon", upgradeIcon);
    v.Field("thisBreathType", thisBreathType);
}

std::string BreathOverallUpgradeDataSO::GetDesc() const {
    return upgradeNameCH + "\n" + upgradeDescCH;
}

std::string BreathOverallUpgradeDataSO::ShownDesc() const {
    // The order is Chinese name and description, then the English pair; all four are strings, so a
    // mix-up would still compile.
    return Preferences::NameAndDesc(upgradeNameCH, upgradeDescCH, upgradeName, upgradeDesc);
}

void BreathOverallUpgradeDataSO::ShownDescInto(std::string& out) const {
    Preferences::NameAndDescInto(out, upgradeNameCH, upgradeDescCH, upgradeName, upgradeDesc);
}

} // namespace game

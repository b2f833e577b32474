/*
 * Describes a breath or element to a field visitor, words its texts and tells whether a save
 * record has it unlocked. The text methods leave the choice of language to Preferences, except
 * GetDesc(), which is Chinese only. The unlock test without an argument finds the live save and
 * passes it to the other.
 */
#include "game/data/UpgradeDataSO.h"

#include "game/save/GameFile.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"

#include <algorithm>

namespace game {

GAME_RECORD(UpgradeDataSO);

void UpgradeDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeName", upgradeName);
    v.Field("upgradeNameCH", upgradeNameCH);
    v.Field("upgradeDesc", upgradeDesc);
    v.Field("upgradeDescEN", upgradeDescEN);
    v.Field("upgradeIcon", upgradeIcon);
    v.Field("thisBreathType", thisBreathType);
    v.Field("thisUpgradeType", thisUpgradeType);
    v.Field("ban", ban);
}

std::string UpgradeDataSO::GetDesc() const {
    return upgradeNameCH + "\n" + upgradeDesc;
}

const std::string& UpgradeDataSO::ShownName() const {
    return Preferences::Text(upgradeNameCH, upgradeName);
}

std::string UpgradeDataSO::ShownDesc() const {
    // upgradeDesc fills the Chinese slot and upgradeDescEN the English one, so the pairs do not
    // follow the CH suffix.
    return Preferences::NameAndDesc(upgradeNameCH, upgradeDesc, upgradeName, upgradeDescEN);
}

void UpgradeDataSO::ShownDescInto(std::string& out) const {
    Preferences::NameAndDescInto(out, upgradeNameCH, upgradeDesc, upgradeName, upgradeDescEN);
}

bool UpgradeDataSO::Unlocked() const {
    GameFileManager* manager = GameFileManager::Live();
    // The null test comes first and cuts the expression short, so the manager is not touched when
    // there is none.
    return manager && Unlocked(manager->currentGameFile);
}

bool UpgradeDataSO::Unlocked(const GameFile& file) const {
    const auto& list = file.unlockedBreathList;
    // Compares whole keys, so "water 10" in the list does not unlock "water 1"; an empty list
    // unlocks nothing.
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace game

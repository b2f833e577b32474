/*
 * Exposes an upgrade node's record fields to a visitor and words the change in its value from one
 * level to the next, with both numbers going through one formatter.
 */
#include "game/data/UpgradeTreeDataSO.h"

#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"

#include <cstdio>

namespace game {

GAME_RECORD(UpgradeTreeDataSO);

void UpgradeTreeDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeName", upgradeName);
    v.Field("upgradeNameCH", upgradeNameCH);
    v.Field("upgradeDesc", upgradeDesc);
    v.Field("upgradeDescCH", upgradeDescCH);
    v.Field("upgradeIcon", upgradeIcon);
    v.Field("levelMax", levelMax);
    v.Field("price", price);
    v.Field("valueForLevel", valueForLevel);
    v.Field("percentMode", percentMode);
    v.Field("unlockCharacterDataSO", unlockCharacterDataSO);
    v.Field("unlockLevelDataSO", unlockLevelDataSO);
    v.Field("unlockBreathList", unlockBreathList);
}

std::string FormatShownNumber(float value) {
    char buffer[32];
    // Seven significant digits hide float noise: 0.1f widens to about 0.100000001 but prints as
    // 0.1.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    // A valueForLevel of -0.5 at level 0 gives negative zero, which would print with its sign.
    if (text == "-0") text = "0";
    return text;
}

std::string UpgradeTreeDataSO::GetUpgradeDataString(int levelTemp) const {
    // Products in 32-bit float, as the effects themselves are computed.
    const float now = valueForLevel * static_cast<float>(levelTemp);
    const float next = valueForLevel * static_cast<float>(levelTemp + 1);
    // Percent mode stores fractions: 0.25 at level 1 shows 25% and, in green, 50%.
    if (percentMode)
        return FormatShownNumber(now * 100.0f) + "%" + "->" + "<color=green>" +
               FormatShownNumber(next * 100.0f) + "%</color>";
    return FormatShownNumber(now) + "->" + "<color=green>" + FormatShownNumber(next) + "</color>";
}

} // namespace game

/*
 * Keeps relics and elements in one counted list and passes each new pick on to the rest of the
 * run. A pick is counted first, because the modifier recomputation reads the counts back through
 * the two level getters.
 */
#include "game/manager/RelicManager.h"

#include "game/breath/BreathController.h"
#include "game/manager/TempDataManager.h"
#include "game/player/Player.h"
#include "game/ui/relic/RelicDisplayPanel.h"
#include "game/util/CountedList.h"

namespace game {

GAME_REGISTER_COMPONENT(RelicManager);

engine::Ref<RelicManager> RelicManager::instance;

void RelicManager::AddRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic) {
    if (!relic) return;
    CountIn(relicWithCountList, &RelicWithCount::relicDataSO, relic);
    ShowRelicDisplay();
    // Runs after the count and before the two refreshes below, so breaths and player are refreshed
    // with the new modifiers in place. Each manager is looked up and skipped if absent, and the
    // relic still stays counted.
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->InitRelicData();
    if (BreathController* bc = BreathController::instance.Get()) bc->RefreshAllBreath();
    if (Player* player = Player::instance.Get()) player->InitData();
}

void RelicManager::AddElementDataSO(const std::shared_ptr<const UpgradeDataSO>& element) {
    if (!element) return;
    CountIn(relicWithCountList, &RelicWithCount::elementUpgradeDataSO, element);
    ShowRelicDisplay();
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->InitRelicData();
}

int32_t RelicManager::GetRelicLevel(std::string_view key) const {
    return CountOf(relicWithCountList, &RelicWithCount::relicDataSO, key);
}

int32_t RelicManager::GetElementLevel(std::string_view key) const {
    return CountOf(relicWithCountList, &RelicWithCount::elementUpgradeDataSO, key);
}

void RelicManager::ShowRelicDisplay() {
    RelicDisplayPanel::ShowIfPresent();
}

} // namespace game

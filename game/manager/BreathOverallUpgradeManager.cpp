/*
 * Keeps a count for each overall upgrade taken and passes every change on at once.
 * AddUpgradeOverall updates the list first, then shows the relic display, recomputes the run
 * modifiers and last refreshes the breaths, so nothing refreshed here runs ahead of the new count.
 */
#include "game/manager/BreathOverallUpgradeManager.h"

#include "game/breath/BreathController.h"
#include "game/manager/TempDataManager.h"
#include "game/ui/relic/RelicDisplayPanel.h"
#include "game/util/CountedList.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathOverallUpgradeManager);

engine::Ref<BreathOverallUpgradeManager> BreathOverallUpgradeManager::instance;

void BreathOverallUpgradeManager::AddUpgradeOverall(
    const std::shared_ptr<const BreathOverallUpgradeDataSO>& record) {
    // A null record changes no count and triggers no refresh.
    if (!record) return;
    CountIn(breathOverallUpgradeWithCountList, &BreathOverallUpgradeWithCount::breathOverallUpgradeDataSO,
            record);
    ShowRelicDisplay();
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->InitRelicData();
    if (BreathController* bc = BreathController::instance.Get()) bc->RefreshAllBreath();
}

int32_t BreathOverallUpgradeManager::GetBreathOverallUpgradeLevel(std::string_view key) const {
    return CountOf(breathOverallUpgradeWithCountList,
                   &BreathOverallUpgradeWithCount::breathOverallUpgradeDataSO, key);
}

void BreathOverallUpgradeManager::ShowRelicDisplay() {
    RelicDisplayPanel::ShowIfPresent();
}

} // namespace game

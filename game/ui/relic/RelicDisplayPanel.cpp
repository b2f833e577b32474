/*
 * Rebuilds the display of what the run has taken. ShowPanel gathers the entries of two managers
 * into one list, and RebuildCells fills a cell from each through the setter for its kind.
 * ShowIfPresent lets callers ask for a rebuild without knowing whether a panel exists.
 */
#include "game/ui/relic/RelicDisplayPanel.h"

#include "engine/World.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/RelicManager.h"
#include "game/ui/CellList.h"
#include "game/ui/relic/RelicDisplayContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(RelicDisplayPanel);

engine::Ref<RelicDisplayPanel> RelicDisplayPanel::instance;

void RelicDisplayPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("containerList", containerList);
}

void RelicDisplayPanel::ShowIfPresent() {
    if (RelicDisplayPanel* panel = instance.Get()) panel->ShowPanel();
}

void RelicDisplayPanel::ShowPanel() {
    // Relics and elements first, then overall upgrades, each in the order first taken.
    struct Source {
        // Exactly one of the two pointers is set in each source; the fill step relies on this when
        // it uses overall without a test.
        const RelicWithCount* relic = nullptr;
        const BreathOverallUpgradeWithCount* overall = nullptr;
    };
    // The pointers lead into the managers' own lists and may dangle once those change, so the list
    // is cleared first and read only during this call.
    static std::vector<Source> sources; // kept, so that a rebuild allocates no list
    sources.clear();
    // A missing manager adds no entries, and the other's are still shown.
    if (const RelicManager* rm = RelicManager::instance.Get())
        for (const RelicWithCount& entry : rm->relicWithCountList)
            sources.push_back({&entry, nullptr});
    if (const BreathOverallUpgradeManager* om = BreathOverallUpgradeManager::instance.Get())
        for (const BreathOverallUpgradeWithCount& entry : om->breathOverallUpgradeWithCountList)
            sources.push_back({nullptr, &entry});
    RebuildCells(containerList, containerPrefab.Get(), sources,
                 [](RelicDisplayContainer& cell, const Source& s) {
                     if (s.relic)
                         cell.SetRelicDataSOWithCount(*s.relic);
                     else
                         cell.SetBreathOverallUpgradeWithCount(*s.overall);
                 });
}

} // namespace game

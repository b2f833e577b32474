/*
 * Offers upgrades that suit one breath's type and applies the one pressed. Start calls
 * SpawnContainers, which turns upgradeString into a breath record, gathers the candidates for its
 * type, draws some of them and builds a cell for each. A press comes back from the cell through
 * ChooseContainer, which tells the queue, hands the record to the upgrade manager and fades the
 * panel out.
 */
#include "game/ui/choice/BreathOverallUpgradePanel.h"

#include "engine/ContentStore.h"
#include "engine/World.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/ui/CellList.h"
#include "game/ui/choice/BreathOverallUpgradeContainer.h"
#include "game/ui/choice/ChoiceDraws.h"
#include "game/ui/choice/ChoicePanelQueue.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathOverallUpgradePanel);

engine::Ref<BreathOverallUpgradePanel> BreathOverallUpgradePanel::instance;

namespace {
Prefab prefab{BreathOverallUpgradePanel::kTemplate};

// The breath record behind the offer; nullptr when there is none.
std::shared_ptr<const UpgradeDataSO> BreathOf(const std::string& upgradeString) {
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return nullptr;
    // An explicit upgradeString wins; an empty one falls back to the upgrade that the manager
    // reports as having reached its maximum level. If that gives no key either, there is no breath
    // and the offer is empty.
    std::string key = upgradeString;
    if (key.empty())
        if (const UpgradeManager* um = UpgradeManager::instance.Get())
            if (const UpgradeSingle* reached = um->currentReachedMaxLevelUpgradeSingle())
                key = reached->upgradeString;
    if (key.empty()) return nullptr;
    return store->Load<UpgradeDataSO>(std::string(UpgradeDataSO::kFolder) + "/" + key);
}
} // namespace

void BreathOverallUpgradePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("containerList", containerList);
    v.Field("upgradeString", upgradeString);
    v.Field("titleText", titleText);
}

BreathOverallUpgradePanel* BreathOverallUpgradePanel::NewBreathOverallUpgradePanel() {
    // The cells are built in Start, not here, so an upgradeString set on the clone before its
    // Start still decides the offer.
    return prefab.Clone<BreathOverallUpgradePanel>(ChoicePanelQueue::BattleCanvas());
}

std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>
BreathOverallUpgradePanel::Offer(const std::string& upgradeString) {
    const auto breath = BreathOf(upgradeString);
    engine::ContentStore* store = engine::ContentStore::Current();
    // A missing breath or store gives an empty offer, not an error; the panel then draws no cells.
    if (!breath || !store) return {};
    return ChoiceDraws::OverallCandidates(
        store->LoadAll<BreathOverallUpgradeDataSO>(BreathOverallUpgradeDataSO::kFolder),
        breath->thisBreathType);
}

void BreathOverallUpgradePanel::Awake() {
    // A newer panel takes the place of an earlier one.
    instance = this;
}

void BreathOverallUpgradePanel::Start() {
    SpawnContainers();
}

void BreathOverallUpgradePanel::SpawnContainers() {
    const auto drawn = ChoiceDraws::DrawUpToThree(Offer(upgradeString));
    // The title is the shown name of the first drawn record's breath type; an empty draw leaves
    // the title as it was.
    if (engine::ui::Text* title = titleText.Get(); title && !drawn.empty())
        if (engine::ContentStore* store = engine::ContentStore::Current())
            for (const auto& type : store->LoadAll<BreathTypeDataSO>(BreathTypeDataSO::kFolder))
                if (type->thisBreathType == drawn.front()->thisBreathType) title->text = type->ShownName();
    // Cells are matched to the drawn records, and each one gets its record through SetDataSO,
    // which also draws it.
    RebuildCells(containerList, containerPrefab.Get(), drawn,
                 [](BreathOverallUpgradeContainer& cell, const auto& record) { cell.SetDataSO(record); });
}

void BreathOverallUpgradePanel::ChooseContainer(BreathOverallUpgradeContainer* container) {
    // One choice per panel: a second press while it shrinks away gives nothing.
    if (IsClosing() || !container || !container->breathOverallUpgradeDataSO) return;
    // This copy shares ownership, so the record outlives whatever the calls below do to the cell.
    const auto record = container->breathOverallUpgradeDataSO;
    ChoicePanelQueue::PanelClosed(this);
    if (BreathOverallUpgradeManager* m = BreathOverallUpgradeManager::instance.Get())
        m->AddUpgradeOverall(record);
    FadeOut();
}

} // namespace game

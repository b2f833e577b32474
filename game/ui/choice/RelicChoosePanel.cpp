/*
 * Offers up to three relics and hands the chosen one to the relic register and the save. Start
 * draws the first cells, and a redraw repeats SpawnContainers at the cost of one from
 * canRefreshTime. A pick and the close button both end in CloseButtonClick, which fades the panel
 * out and tells the choice queue. The file-level lists are scratch space shared by HasOffer and
 * SpawnContainers, so each fills and empties them within one call.
 */
#include "game/ui/choice/RelicChoosePanel.h"

#include "engine/ContentStore.h"
#include "engine/World.h"
#include "game/manager/RelicManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/CellList.h"
#include "game/ui/choice/ChoiceDraws.h"
#include "game/ui/choice/ChoicePanelQueue.h"
#include "game/ui/choice/RefreshKeys.h"
#include "game/ui/choice/RelicChooseContainer.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(RelicChoosePanel);

engine::Ref<RelicChoosePanel> RelicChoosePanel::instance;

namespace {
Prefab prefab{RelicChoosePanel::kTemplate};

// Every relic record, and the draw from them, in lists kept from one offer to the next so that an
// offer allocates nothing; emptied after each use, so that they hold no record.
std::vector<std::shared_ptr<const RelicDataSO>> relics, drawn;

// Returns the shared list itself, not a copy: the caller may take records out of it and must clear
// it when done. Without a content store it is empty.
std::vector<std::shared_ptr<const RelicDataSO>>& AllRelics() {
    relics.clear();
    if (engine::ContentStore* store = engine::ContentStore::Current())
        store->LoadAll<RelicDataSO>(RelicDataSO::kFolder, relics);
    return relics;
}
} // namespace

void RelicChoosePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("containerList", containerList);
    v.Field("canRefreshTime", canRefreshTime);
    v.Field("canRefreshText", canRefreshText);
    v.Field("canRefreshButton", canRefreshButton);
}

RelicChoosePanel* RelicChoosePanel::NewRelicChoosePanel() {
    return prefab.Clone<RelicChoosePanel>(ChoicePanelQueue::BattleCanvas());
}

bool RelicChoosePanel::HasOffer() {
    const bool any = !AllRelics().empty();
    relics.clear();
    return any;
}

void RelicChoosePanel::Awake() {
    instance = this;
}

void RelicChoosePanel::Start() {
    SpawnContainers();
    // Set after the first draw, which is therefore free: one redraw gives two draws in all. The
    // count must be set before the label is shown.
    canRefreshTime = 1;
    ShowRefreshButton();
}

void RelicChoosePanel::Update() {
    if (!IsClosing()) RefreshKeys::PressIfAsked(*this, canRefreshButton.Get());
}

void RelicChoosePanel::SpawnContainers() {
    // The draw removes its picks from the relic list, which does no harm because the list is
    // loaded anew each time. A redraw can therefore bring back relics just shown.
    ChoiceDraws::DrawUpToThree(AllRelics(), drawn);
    RebuildCells(containerList, containerPrefab.Get(), drawn,
                 [](RelicChooseContainer& cell, const auto& relic) { cell.SetRelicDataSO(relic); });
    relics.clear();
    drawn.clear();
}

void RelicChoosePanel::ShowRefreshButton() {
    RefreshKeys::ShowCount(Preferences::Text(kRefreshFormat, kRefreshFormatEN).c_str(), canRefreshTime,
                           canRefreshText.Get(), canRefreshButton.Get());
}

void RelicChoosePanel::RefreshButtonClick() {
    // Covers the click and the keys alike, since a key press arrives as a tap on the button.
    if (IsClosing() || canRefreshTime <= 0) return;
    --canRefreshTime;
    ShowRefreshButton();
    SpawnContainers();
}

void RelicChoosePanel::CloseButtonClick() {
    // Keeps a panel that is already fading from reporting its close a second time.
    if (IsClosing()) return;
    FadeOut();
    ChoicePanelQueue::PanelClosed(this);
}

void RelicChoosePanel::ChooseContainer(RelicChooseContainer* container) {
    // One choice per panel: a second press while it shrinks away gives nothing.
    if (IsClosing() || !container || !container->relicDataSO) return;
    // A copy of the pointer, so the record stays alive for the save step after the panel has begun
    // to close.
    const auto relic = container->relicDataSO;
    // Granted before closing, because closing may at once open the next panel or resume the game.
    if (RelicManager* rm = RelicManager::instance.Get()) rm->AddRelicDataSO(relic);
    CloseButtonClick();
    // Recorded only on the first pick, so a relic taken again is not passed to the save again.
    if (GameFileManager* save = GameFileManager::Live();
        save && !RelicChooseContainer::PickedBefore(relic->name))
        save->PickedRelic(relic->name);
}

} // namespace game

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

std::vector<std::shared_ptr<const RelicDataSO>> AllRelics() {
    engine::ContentStore* store = engine::ContentStore::Current();
    return store ? store->LoadAll<RelicDataSO>(RelicDataSO::kFolder)
                 : std::vector<std::shared_ptr<const RelicDataSO>>{};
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
    return !AllRelics().empty();
}

void RelicChoosePanel::Awake() {
    instance = this;
}

void RelicChoosePanel::Start() {
    SpawnContainers();
    canRefreshTime = 1;
    ShowRefreshButton();
}

void RelicChoosePanel::Update() {
    if (!IsClosing()) RefreshKeys::PressIfAsked(*this, canRefreshButton.Get());
}

void RelicChoosePanel::SpawnContainers() {
    RebuildCells(containerList, containerPrefab.Get(), ChoiceDraws::DrawUpToThree(AllRelics()),
                 [](RelicChooseContainer& cell, const auto& relic) { cell.SetRelicDataSO(relic); });
}

void RelicChoosePanel::ShowRefreshButton() {
    RefreshKeys::ShowCount(Preferences::Text(kRefreshFormat, kRefreshFormatEN).c_str(), canRefreshTime,
                           canRefreshText.Get(), canRefreshButton.Get());
}

void RelicChoosePanel::RefreshButtonClick() {
    if (IsClosing() || canRefreshTime <= 0) return;
    --canRefreshTime;
    ShowRefreshButton();
    SpawnContainers();
}

void RelicChoosePanel::CloseButtonClick() {
    if (IsClosing()) return;
    FadeOut();
    ChoicePanelQueue::PanelClosed(this);
}

void RelicChoosePanel::ChooseContainer(RelicChooseContainer* container) {
    // One choice per panel: a second press while it shrinks away gives nothing.
    if (IsClosing() || !container || !container->relicDataSO) return;
    const auto relic = container->relicDataSO;
    if (RelicManager* rm = RelicManager::instance.Get()) rm->AddRelicDataSO(relic);
    CloseButtonClick();
    if (GameFileManager* save = GameFileManager::Live();
        save && !RelicChooseContainer::PickedBefore(relic->name))
        save->PickedRelic(relic->name);
}

} // namespace game

/*
 * Carries a level-up offer from gathering its candidates to closing the panel.
 * SpawnUpgradeContainers gathers both kinds, rolls one, draws records from it and rebuilds the
 * cells; a redraw runs that whole path again, so the kind may change too. A pick is passed to the
 * relic manager or the upgrade manager by its kind, and both a pick and the close button end in
 * ClosePanel. The working lists are shared by the static check and the draw, and each of them
 * empties the lists when it is done.
 */
#include "game/ui/choice/UpgradeChoosePanel.h"

#include "engine/ContentStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/breath/BreathBase.h"
#include "game/breath/BreathController.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/Preferences.h"
#include "game/ui/CellList.h"
#include "game/ui/choice/ChoicePanelQueue.h"
#include "game/ui/choice/RefreshKeys.h"
#include "game/ui/choice/UpgradeContainer.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(UpgradeChoosePanel);

engine::Ref<UpgradeChoosePanel> UpgradeChoosePanel::instance;

namespace {
Prefab prefab{UpgradeChoosePanel::kTemplate};

// The lists an offer is worked out in, kept from one offer to the next so that a level-up allocates
// nothing; emptied after each use, so that they hold no record.
struct OfferLists {
    UpgradeRecords all, active, breaths, elements;
    void Clear() {
        all.clear();
        active.clear();
        breaths.clear();
        elements.clear();
    }
};
// Candidates fills `all` and `active` itself, so its callers may pass only the other two as
// outputs, and must have finished with them before calling Clear.
OfferLists lists;

int32_t PlayerLevel() {
    const PlayerLevelController* plc = PlayerLevelController::instance.Get();
    return plc ? plc->level : 0;
}
} // namespace

void UpgradeChoosePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeContainerPrefab", upgradeContainerPrefab);
    v.Field("upgradeContainerList", upgradeContainerList);
    v.Field("thisUpgradeType", thisUpgradeType);
    v.Field("canRefreshTime", canRefreshTime);
    v.Field("refreshButton", refreshButton);
    v.Field("refreshText", refreshText);
}

UpgradeChoosePanel* UpgradeChoosePanel::NewUpgradeChoosePanel() {
    return prefab.Clone<UpgradeChoosePanel>(ChoicePanelQueue::BattleCanvas());
}

// Both outputs are emptied first, so without a content store the caller gets two empty lists, not
// the results of an earlier call.
void UpgradeChoosePanel::Candidates(UpgradeRecords& breaths, UpgradeRecords& elements) {
    breaths.clear();
    elements.clear();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    UpgradeRecords& all = lists.all;
    UpgradeRecords& active = lists.active;
    store->LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder, all);
    active.clear();
    if (const BreathController* bc = BreathController::instance.Get())
        bc->ForEachActiveBreath([&active](const BreathBase* b) {
            if (b->upgradeDataSO) active.push_back(b->upgradeDataSO);
        });
    ChoiceDraws::BreathCandidates(
        all, active, [](const UpgradeDataSO& r) { return r.Unlocked(); }, breaths);
    // A breath at the ceiling has nothing left to give: offering it would waste the pick.
    if (const UpgradeManager* um = UpgradeManager::instance.Get())
        std::erase_if(breaths, [um](const auto& r) {
            // Without an upgrade manager this filter is skipped and breaths of any level stay in.
            // The test is >=, so a level past the ceiling is dropped as well.
            return um->GetUpgradeLevel(r->name) >= UpgradeManager::kLevelCeiling;
        });
    ChoiceDraws::ElementCandidates(all, elements);
}

bool UpgradeChoosePanel::HasOffer() {
    // Uses the same gathering as the draw, so the answer follows the same rules; nothing is rolled
    // here.
    Candidates(lists.breaths, lists.elements);
    const bool any = !lists.breaths.empty() || !lists.elements.empty();
    lists.Clear();
    return any;
}

void UpgradeChoosePanel::Awake() {
    instance = this;
}

void UpgradeChoosePanel::Start() {
    SpawnUpgradeContainers();
    // Until this runs the count is 0, and RefreshButtonClick does nothing.
    canRefreshTime = DebugManager::On(&DebugManager::noLimitRefresh) ? 99 : 1;
    ShowRefreshButton();
}

void UpgradeChoosePanel::Update() {
    // Keys are not read once the panel is closing.
    if (!IsClosing()) RefreshKeys::PressIfAsked(*this, refreshButton.Get());
}

void UpgradeChoosePanel::SpawnUpgradeContainers() {
    UpgradeRecords& breaths = lists.breaths;
    UpgradeRecords& elements = lists.elements;
    Candidates(breaths, elements);
    const float r = engine::Random::Value();
    // With a chance of 0.6, a roll of 0.59 draws breaths and a roll of 0.6 draws elements.
    bool breathDraw = r < ChoiceDraws::BreathDrawChance(PlayerLevel());
    // A kind without candidates would show an empty panel; the other kind is offered instead.
    if (breathDraw && breaths.empty()) breathDraw = false;
    // The order of the two checks settles the case where both kinds are empty: the first turns the
    // draw to elements, this one turns it back, and the panel ends as a breath offer without
    // cells.
    if (!breathDraw && elements.empty()) breathDraw = true;
    thisUpgradeType = breathDraw ? UpgradeType::Breath : UpgradeType::Element;
    ChoiceDraws::DrawUpToThree(breathDraw ? breaths : elements, targetUpgradeDataSOList);
    // `breaths` and `elements` refer into these lists, so they may be emptied only after the draw
    // has filled targetUpgradeDataSOList, which the cells are built from.
    lists.Clear();
    RebuildCells(upgradeContainerList, upgradeContainerPrefab.Get(), targetUpgradeDataSOList,
                 [](UpgradeContainer& cell, const auto& record) {
                     cell.upgradeDataSO = record;
                     cell.ShowContainer();
                 });
}

void UpgradeChoosePanel::ShowRefreshButton() {
    RefreshKeys::ShowCount(Preferences::Text(kRefreshFormat, kRefreshFormatEN).c_str(), canRefreshTime,
                           refreshText.Get(), refreshButton.Get());
}

void UpgradeChoosePanel::RefreshButtonClick() {
    if (IsClosing() || canRefreshTime <= 0) return;
    // Lowered before the label is refreshed, so the button shows what is left after this redraw.
    // Starting from 1, the first click leaves 0 and the next one returns above.
    --canRefreshTime;
    ShowRefreshButton();
    SpawnUpgradeContainers();
}

void UpgradeChoosePanel::CloseButtonClick() {
    ClosePanel();
}

void UpgradeChoosePanel::ChooseUpgradeContainer(UpgradeContainer* container) {
    // One choice per panel: a second press while it shrinks away gives nothing.
    if (IsClosing() || !container || !container->upgradeDataSO) return;
    // A reference to the cell's own pointer, not a copy, so the record is used up before
    // ClosePanel starts taking the panel down.
    const auto& record = container->upgradeDataSO;
    if (record->thisUpgradeType == UpgradeType::Element) {
        // An element is handed over as a whole record, a breath below by name only. If the manager
        // concerned is missing, nothing is given but the panel still closes.
        if (RelicManager* rm = RelicManager::instance.Get()) rm->AddElementDataSO(record);
    } else if (UpgradeManager* um = UpgradeManager::instance.Get()) {
        um->AddUpgrade(record->name);
    }
    ClosePanel();
}

void UpgradeChoosePanel::ClosePanel() {
    // A pick and the close button can both arrive here; without this check a second call would
    // report the panel to the queue again and could start the demon marks twice.
    if (IsClosing()) return;
    FadeOut();
    ChoicePanelQueue::PanelClosed(this);
    const TempDataManager* tm = TempDataManager::instance.Get();
    const int32_t need = tm ? tm->demonMarkNeedLevel : 0;
    // The test for 0 comes first because it guards the remainder against division by zero; a
    // missing run data manager also gives 0 and so starts nothing. With a step of 5, level 10
    // starts the marks and level 12 does not.
    if (need != 0 && PlayerLevel() % need == 0)
        if (GameManager* gm = GameManager::instance.Get()) gm->ActiveDemonMarks();
}

} // namespace game

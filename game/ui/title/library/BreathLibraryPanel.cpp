/*
 * Fills the library's breath tab with type marks made from the breath type records and a list of
 * the upgrade records that match currentBreathType. Start builds both; pressing a mark comes back
 * through the static instance, which recolours the marks and rebuilds the list alone. Marks and
 * cells are both cloned from templates that are switched off first, and the old clones are
 * destroyed before new ones are made.
 */
#include "game/ui/title/library/BreathLibraryPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/ui/breath/BreathContainer.h"
#include "game/ui/title/library/BreathTypeMark.h"
#include "game/ui/title/library/LibraryCells.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathLibraryPanel);

engine::Ref<BreathLibraryPanel> BreathLibraryPanel::instance;

namespace {} // namespace

void BreathLibraryPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathTypeMarkPrefab", breathTypeMarkPrefab);
    v.Field("breathTypeMarkList", breathTypeMarkList);
    v.Field("currentBreathType", currentBreathType);
    v.Field("breathContainerPrefab", breathContainerPrefab);
    v.Field("breathContainerList", breathContainerList);
    v.Field("breathContainerParent", breathContainerParent);
}

void BreathLibraryPanel::Awake() {
    instance = this;
}

void BreathLibraryPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that has taken the slot in its own
    // Awake is not wiped when this one goes.
    if (instance.Get() == this) instance = nullptr;
}

// The marks must exist before ShowPanel can colour them. The list depends only on
// currentBreathType.
void BreathLibraryPanel::Start() {
    SpawnTypeMarks();
    ShowPanel();
    SpawnContainers();
}

// Refreshes the marks in place instead of respawning them. While the mark list is empty both
// passes do nothing, and the building is left to Start.
void BreathLibraryPanel::OnEnable() {
    for (auto& ref : breathTypeMarkList)
        if (BreathTypeMark* mark = ref.Get()) mark->ShowContainer();
    ShowPanel();
}

void BreathLibraryPanel::SpawnTypeMarks() {
    LibraryCells::DestroyAll(breathTypeMarkList);
    BreathTypeMark* prefab = breathTypeMarkPrefab.Get();
    if (!prefab) return;
    // The template is hidden so that it does not show among its own copies, which are therefore
    // activated one by one below.
    prefab->gameObject()->SetActive(false);
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    for (const auto& record : store->LoadAll<BreathTypeDataSO>(BreathTypeDataSO::kFolder)) {
        BreathTypeMark* mark = LibraryCells::Clone(prefab);
        mark->gameObject()->SetActive(true);
        mark->SetBreathTypeDataSO(record);
        breathTypeMarkList.push_back(mark);
    }
}

// With currentBreathType at Water, the mark whose record says Water gets true and the others
// false. A mark without a record counts as not current.
void BreathLibraryPanel::ShowPanel() {
    for (auto& ref : breathTypeMarkList)
        if (BreathTypeMark* mark = ref.Get())
            mark->SetShown(mark->breathTypeDataSO &&
                           mark->breathTypeDataSO->thisBreathType == currentBreathType);
}

// The old cells go before the early returns, so a missing template or store leaves an empty list
// and not the breaths of the former type.
void BreathLibraryPanel::SpawnContainers() {
    LibraryCells::DestroyAll(breathContainerList);
    BreathContainer* prefab = breathContainerPrefab.Get();
    if (!prefab) return;
    prefab->gameObject()->SetActive(false);
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    for (const auto& record : store->LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder)) {
        // Element upgrades and banned breaths never appear.
        if (record->ban || record->thisUpgradeType != UpgradeType::Breath ||
            record->thisBreathType != currentBreathType)
            continue;
        BreathContainer* cell = LibraryCells::Clone(prefab, breathContainerParent.Get());
        // The record is set while the cell is still inactive, so whatever runs on activation finds
        // it in place.
        cell->SetUpgradeDataSO(record);
        cell->gameObject()->SetActive(true);
        breathContainerList.push_back(cell);
    }
}

void BreathLibraryPanel::ChangeCurrentBreathType(BreathType targetBreathType) {
    // Set first, because both calls below read it. Pressing the mark of the type already listed
    // still rebuilds the list and scrolls it to the start.
    currentBreathType = targetBreathType;
    ShowPanel();
    SpawnContainers();
    // Another breath type is another list: it opens at its top, not where the last one was left.
    for (engine::GameObject* g = breathContainerParent.Get(); g; g = g->Parent())
        if (auto* list = g->GetComponent<engine::ui::ScrollRect>()) {
            // The search starts at the cells' parent itself and climbs; the nearest scroll list
            // wins. With no breathContainerParent set the loop does not run and the scroll
            // position stays.
            list->ScrollToStart();
            break;
        }
}

} // namespace game

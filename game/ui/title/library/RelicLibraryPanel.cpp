/*
 * Fills the relic tab with a cell for every relic record the store loads, without filtering. Start
 * builds the cells; later activations only ask the existing ones to redraw.
 */
#include "game/ui/title/library/RelicLibraryPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/RelicDataSO.h"
#include "game/ui/relic/RelicDisplayContainer.h"
#include "game/ui/title/library/LibraryCells.h"

namespace game {

GAME_REGISTER_COMPONENT(RelicLibraryPanel);

void RelicLibraryPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("containerList", containerList);
    v.Field("containerParent", containerParent);
}

void RelicLibraryPanel::Start() {
    ShowPanel();
}

// Redraws in place and keeps the cells; with an empty list it does nothing.
void RelicLibraryPanel::OnEnable() {
    for (auto& cell : containerList)
        if (RelicDisplayContainer* c = cell.Get()) c->ShowContainer();
}

void RelicLibraryPanel::SpawnContainers() {
    // Cleared ahead of the checks below, so a missing template or store gives an empty tab and no
    // leftovers.
    LibraryCells::DestroyAll(containerList);
    RelicDisplayContainer* prefab = containerPrefab.Get();
    if (!prefab) return;
    prefab->gameObject()->SetActive(false);
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    for (const auto& relic : store->LoadAll<RelicDataSO>(RelicDataSO::kFolder)) {
        RelicDisplayContainer* cell = LibraryCells::Clone(prefab, containerParent.Get());
        // The cell is active before it receives its relic, the reverse of the breath list, so code
        // that runs on activation must cope with having no record.
        cell->gameObject()->SetActive(true);
        cell->SetRelicDataSO(relic);
        containerList.push_back(cell);
    }
}

} // namespace game

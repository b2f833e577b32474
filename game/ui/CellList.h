#pragma once
// List panels keep one hidden cell template and rebuild their cells on every redraw: the cells shown
// before are destroyed, and the template is cloned once per item under its own parent, made active
// and filled. One helper for every such list (offers, the relic display, level points).

#include "engine/GameObject.h"
#include "engine/World.h"

#include <vector>

namespace game {

// shown: the cells of the last redraw, replaced; prefab: the hidden template (nothing is shown
// without one); fill(cell, item) fills one new cell.
template <class Cell, class Items, class Fill>
void RebuildCells(std::vector<engine::Ref<Cell>>& shown, Cell* prefab, const Items& items, Fill fill) {
    engine::World& world = engine::World::Current();
    for (auto& cell : shown)
        if (Cell* c = cell.Get()) world.Destroy(c->gameObject());
    shown.clear();
    if (!prefab) return;
    engine::GameObject* t = prefab->gameObject();
    t->SetActive(false);
    for (const auto& item : items) {
        engine::GameObject* go = world.Instantiate(t, t->Parent());
        go->SetActive(true);
        Cell* cell = go->template GetComponent<Cell>();
        shown.push_back(cell);
        fill(*cell, item);
    }
}

} // namespace game

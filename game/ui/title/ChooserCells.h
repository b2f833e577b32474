#pragma once
// The list screens of the title rebuild their cells the same way: the old cells go, the hidden
// template stays under the layout parent, and one clone per record follows in the store's order.

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/ui/title/TitleCells.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ChooserCells {
public:
    // Destroys every live cell of `cells` and empties it; hides the template.
    template <class Cell>
    static void Clear(engine::Ref<Cell>& prefab, std::vector<engine::Ref<Cell>>& cells) {
        for (engine::Ref<Cell>& cell : cells)
            if (Cell* c = cell.Get()) engine::World::Current().Destroy(c->gameObject());
        cells.clear();
        if (Cell* p = prefab.Get()) p->gameObject()->SetActive(false);
    }
    // A new active clone of the template under the template's own parent; nullptr without one.
    template <class Cell>
    static Cell* Add(engine::Ref<Cell>& prefab, std::vector<engine::Ref<Cell>>& cells) {
        Cell* p = prefab.Get();
        if (!p) return nullptr;
        engine::GameObject* go =
            engine::World::Current().Instantiate(p->gameObject(), p->gameObject()->Parent());
        go->SetActive(true);
        Cell* cell = go->GetComponent<Cell>();
        cells.push_back(cell);
        return cell;
    }
    // A chooser's rebuild: one cell per record of the record type's folder, given its record by
    // `set`; returns the cell whose record is named `chosenKey`, or nullptr when none is.
    template <class Record, class Cell>
    static Cell* Rebuild(engine::Ref<Cell>& prefab, std::vector<engine::Ref<Cell>>& cells,
                         void (Cell::*set)(std::shared_ptr<const Record>), const std::string& chosenKey) {
        Clear(prefab, cells);
        engine::ContentStore* store = engine::ContentStore::Current();
        if (!store) return nullptr;
        Cell* chosen = nullptr;
        for (const auto& r : store->LoadAll<Record>(Record::kFolder))
            if (Cell* cell = Add(prefab, cells)) {
                (cell->*set)(r);
                if (r->name == chosenKey) chosen = cell;
            }
        return chosen;
    }
    // A chooser's highlight: the chosen cell in the chosen colour, the rest in the other, and the
    // chosen record's description.
    template <class Cell, class Record>
    static void Highlight(const std::vector<engine::Ref<Cell>>& cells, const Cell* chosen,
                          std::shared_ptr<const Record> Cell::*record, engine::ui::Text* desc) {
        for (const auto& cell : cells)
            if (Cell* c = cell.Get()) c->SetChoose(c == chosen);
        if (desc && chosen && chosen->*record) desc->text = TitleCells::DescOf(*(chosen->*record));
    }
};

} // namespace game

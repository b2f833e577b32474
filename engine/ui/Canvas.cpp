#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace engine::ui {

GAME_REGISTER_COMPONENT(Canvas);

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : world.Enabled<Canvas>()) {
        bool nested = false;
        for (GameObject* g = c->gameObject()->Parent(); g && !nested; g = g->Parent())
            nested = g->GetComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(c);
    }
    // Creation orders differ, so the order is total and needs no stable sort (which may allocate).
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationOrder() < b->CreationOrder();
    });
}

} // namespace engine::ui

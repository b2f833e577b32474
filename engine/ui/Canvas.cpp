#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace engine::ui {

GAME_REGISTER_COMPONENT(Canvas);

namespace {

// Enabled canvases by world. Entries are ids: a world torn down without telling its components
// leaves entries that no other world reads.
struct Entry {
    uint64_t world;
    ObjectId canvas;
};
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}
uint64_t nextCreationOrder = 1;

} // namespace

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    creationOrder_ = nextCreationOrder++;
}

void Canvas::OnEnable() {
    auto& r = Registry();
    r.push_back({World::Current().Serial(), Id()});
}

void Canvas::OnDisable() {
    auto& r = Registry();
    ObjectId id = Id();
    uint64_t world = World::Current().Serial();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [&](const Entry& e) { return e.world == world && e.canvas == id; }),
            r.end());
}

void Canvas::RootCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    auto& r = Registry();
    for (size_t i = 0; i < r.size();) {
        if (r[i].world != world.Serial()) {
            ++i;
            continue;
        }
        auto* c = dynamic_cast<Canvas*>(world.Resolve(r[i].canvas));
        if (!c || !c->IsAlive()) {
            r.erase(r.begin() + static_cast<std::ptrdiff_t>(i)); // destroyed without being disabled
            continue;
        }
        ++i;
        if (!c->IsActiveAndEnabled()) continue;
        bool nested = false;
        for (GameObject* g = c->gameObject()->Parent(); g && !nested; g = g->Parent())
            nested = g->GetComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(c);
    }
    // Creation orders differ, so the order is total and needs no stable sort (which may allocate).
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder_ < b->creationOrder_;
    });
}

} // namespace engine::ui

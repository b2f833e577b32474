/*
 * Rebuilds the list of things to draw from the world's current state. BuildWorldDrawList empties
 * the list, takes the view from the main camera and lets each active renderer add its items; every
 * Add call records a sort key, and the sorted keys then become the final item order.
 */
#include "engine/render/WorldDrawList.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void WorldDrawList::Add(WorldDrawItem::Kind kind, uint32_t index) {
    // The key count before the push serves as the item's serial number.
    keys_.push_back({order_, static_cast<uint32_t>(keys_.size()), {kind, index}});
}

void WorldDrawList::AddSprite(const WorldDrawSprite& s) {
    sprites.push_back(s);
    Add(WorldDrawItem::Kind::Sprite, static_cast<uint32_t>(sprites.size() - 1));
}

void WorldDrawList::AddLine(const WorldDrawLine& l) {
    lines.push_back(l);
    Add(WorldDrawItem::Kind::Line, static_cast<uint32_t>(lines.size() - 1));
}

void WorldDrawList::AddText(const WorldDrawText& t) {
    texts.push_back(t);
    Add(WorldDrawItem::Kind::Text, static_cast<uint32_t>(texts.size() - 1));
}

void BuildWorldDrawList(World& world, WorldDrawList& out) {
    out.view = {};
    out.sprites.clear();
    out.lines.clear();
    out.texts.clear();
    out.linePoints.clear();
    out.items.clear();
    out.keys_.clear();
    const Camera* camera = Camera::Main();
    // Set ahead of the checks so that the background colour survives even when the camera cannot
    // give a view.
    if (camera) out.view.background = camera->backgroundColor;
    if (!camera || !camera->gameObject() || !(camera->orthographicSize > 0)) return;
    const GameObject* eye = camera->gameObject();
    out.view = {true, eye->Position(), eye->Rotation(), camera->orthographicSize, camera->backgroundColor};

    // Components in creation order, so the order of adding breaks ties.
    for (const Component* c : world.Components()) {
        if (!c->DrawnInWorld() || !c->IsActiveAndEnabled()) continue;
        // The cast relies on the DrawnInWorld mark, which Renderer's constructors set.
        const auto* r = static_cast<const Renderer*>(c);
        // Add copies this into each key, so it must be set before the renderer adds anything.
        out.order_ = r->sortingOrder;
        r->AddDrawItems(out);
    }
    std::sort(out.keys_.begin(), out.keys_.end(),
              [](const WorldDrawList::Key& a, const WorldDrawList::Key& b) {
                  // std::sort does not keep equal elements in place, so the serial number decides
                  // ties: orders 5, 0, 5 come out as second, first, third.
                  return a.order != b.order ? a.order < b.order : a.added < b.added;
              });
    for (const WorldDrawList::Key& k : out.keys_)
        out.items.push_back(k.item);
}

} // namespace engine

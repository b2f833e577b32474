#include "engine/ui/FocusScope.h"

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

GAME_REGISTER_COMPONENT(FocusScope);

namespace {

// The sorting order of the root canvas above `go` (0 when none): a scope on a higher canvas is on top.
int CanvasOrder(const GameObject* go) {
    int order = 0;
    for (const GameObject* g = go; g; g = g->Parent())
        if (const Canvas* c = g->GetComponent<Canvas>()) order = c->sortingOrder;
    return order;
}

bool HandlesPresses(const GameObject& go) {
    for (const auto& owned : go.Components()) {
        Component* c = owned.get();
        if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        if (dynamic_cast<IDragHandler*>(c)) continue; // a bar or a list, not a button
        if (auto* f = dynamic_cast<IPointerEventFilter*>(c); f && !f->ReceivesPointerEvents()) continue;
        if (dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerClickHandler*>(c)) return true;
    }
    return false;
}

void Collect(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.IsAlive() || !go.ActiveSelf()) return;
    if (HandlesPresses(go)) out.push_back(&go);
    for (GameObject* child : go.Children())
        Collect(*child, out);
}

Vector2 Middle(const GameObject& go) {
    return RectTransform::PlacementOf(go).CenterPoint();
}

// A tap at the object's middle would reach it: it is drawn there, on top, and takes events.
bool Reachable(GameObject& go) {
    UiPlacement p = RectTransform::PlacementOf(go);
    if (std::fabs(p.size.x * p.scale.x) < 1 || std::fabs(p.size.y * p.scale.y) < 1) return false;
    for (GameObject* g = EventSystem::ObjectAt(p.CenterPoint()); g; g = g->Parent())
        if (g == &go) return true;
    return false;
}

} // namespace

void FocusScope::VisitFields(FieldVisitor& v) {
    v.Field("firstSelected", firstSelected);
    v.Field("onCancel", onCancel.calls);
}

FocusScope* FocusScope::Top(World& world) {
    // The world lists enabled scopes in enable order, so on equal canvases the later one wins.
    FocusScope* top = nullptr;
    int topOrder = 0;
    for (FocusScope* s : world.Enabled<FocusScope>()) {
        int order = CanvasOrder(s->gameObject());
        if (!top || order >= topOrder) {
            top = s;
            topOrder = order;
        }
    }
    return top;
}

void FocusScope::Pressables(std::vector<GameObject*>& out) const {
    out.clear();
    for (GameObject* child : gameObject()->Children())
        Collect(*child, out);
    std::erase_if(out, [](GameObject* go) { return !Reachable(*go); });
    // Reading order: rows top to bottom (a row is anything within 40 canvas pixels), then left to right.
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
        Vector2 pa = Middle(*a), pb = Middle(*b);
        if (std::fabs(pa.y - pb.y) > 40) return pa.y < pb.y;
        return pa.x < pb.x;
    });
}

bool FocusScope::IsPressable(GameObject* go) const {
    if (!go || go == gameObject() || !go->IsAlive() || !go->ActiveInHierarchy() || !HandlesPresses(*go))
        return false;
    bool inside = false;
    for (const GameObject* g = go->Parent(); g && !inside; g = g->Parent())
        inside = g == gameObject();
    return inside && Reachable(*go);
}

GameObject* FocusScope::Focused() const {
    GameObject* go = focused_.Get();
    return IsPressable(go) ? go : nullptr;
}

GameObject* FocusScope::Default() const {
    if (GameObject* first = firstSelected.Get(); IsPressable(first)) return first;
    Pressables(scratch_);
    return scratch_.empty() ? nullptr : scratch_.front();
}

void FocusScope::Focus(GameObject* go) {
    focused_ = go;
    visible_ = go != nullptr;
}

void FocusScope::Move(Vector2 direction) {
    GameObject* from = visible_ ? Focused() : nullptr;
    if (!from) {
        Focus(Default());
        return;
    }
    Pressables(scratch_);
    Vector2 at = Middle(*from);
    // The nearest ahead, with sideways distance counting double; with none ahead, wrap round to the
    // farthest behind by the same measure.
    GameObject* ahead = nullptr;
    GameObject* behind = nullptr;
    float aheadScore = 0, behindScore = 0;
    for (GameObject* go : scratch_) {
        if (go == from) continue;
        Vector2 d = Middle(*go) - at;
        float along = d.x * direction.x + d.y * direction.y;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        float score = along + 2 * across;
        if (along > 1) {
            if (!ahead || score < aheadScore) ahead = go, aheadScore = score;
        } else if (along < -1) {
            if (!behind || score < behindScore) behind = go, behindScore = score;
        }
    }
    if (GameObject* to = ahead ? ahead : behind) Focus(to);
}

void FocusScope::Step(int delta) {
    GameObject* from = visible_ ? Focused() : nullptr;
    Pressables(scratch_);
    if (!from) {
        // Tab reads the screen from its top (Shift+Tab from its end), whichever object the arrows
        // and Return start from.
        if (!scratch_.empty()) Focus(delta >= 0 ? scratch_.front() : scratch_.back());
        return;
    }
    const auto at = std::find(scratch_.begin(), scratch_.end(), from);
    if (at == scratch_.end() || scratch_.empty()) return;
    const long n = static_cast<long>(scratch_.size());
    const long i = ((at - scratch_.begin()) + delta % n + n) % n;
    Focus(scratch_[static_cast<size_t>(i)]);
}

void FocusScope::Submit() {
    GameObject* go = visible_ ? Focused() : nullptr;
    if (!go) {
        Focus(Default());
        return;
    }
    EventSystem::Tap(EventSystem::kNavigationPointerId, Middle(*go));
}

void FocusScope::Update() {
    if (Top(World::Current()) != this) return;
    auto down = [](Key a, Key b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); };
    if (down(Key::Up, Key::PadUp)) Move({0, -1});
    if (down(Key::Down, Key::PadDown)) Move({0, 1});
    if (down(Key::Left, Key::PadLeft)) Move({-1, 0});
    if (down(Key::Right, Key::PadRight)) Move({1, 0});
    if (Input::GetKeyDown(Key::Tab)) Step(Input::GetKey(Key::Shift) ? -1 : 1);
    if (down(Key::Return, Key::PadA) || Input::GetKeyDown(Key::Space)) Submit();
    if (down(Key::Escape, Key::PadB)) Cancel();
}

} // namespace engine::ui

#include "engine/ui/EventSystem.h"

#include "engine/World.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::ui {

namespace {

struct PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered; // the objects told of the enter, from the hit upwards
    std::vector<Ref<GameObject>> spare;   // the list hovered had before, kept for its room
    bool down = false;
};

// Kept by the world: the objects a pointer pressed or hovered mean nothing in another world.
struct Pointers {
    std::vector<std::unique_ptr<PointerState>> states; // boxed: a handler's own events keep ours valid
    // States of lifted fingers, kept with their lists' room for the next press.
    std::vector<std::unique_ptr<PointerState>> lifted;
};

Pointers& AllPointers() {
    return World::Current().State<Pointers>();
}

PointerState* FindState(int id, bool create) {
    Pointers& p = AllPointers();
    for (auto& s : p.states)
        if (s->data.pointerId == id) return s.get();
    if (!create) return nullptr;
    if (p.lifted.empty()) {
        p.states.push_back(std::make_unique<PointerState>());
    } else {
        p.states.push_back(std::move(p.lifted.back()));
        p.lifted.pop_back();
        PointerState& s = *p.states.back();
        s.data = {};
        s.hovered.clear();
        s.down = false;
    }
    p.states.back()->data.pointerId = id;
    return p.states.back().get();
}

void RemoveState(int id) {
    Pointers& p = AllPointers();
    for (size_t i = 0; i < p.states.size(); ++i)
        if (p.states[i]->data.pointerId == id) {
            p.lifted.push_back(std::move(p.states[i]));
            p.states.erase(p.states.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

template <class I>
I* AsHandler(Component* c) {
    if (!c->IsActiveAndEnabled()) return nullptr;
    auto* h = dynamic_cast<I*>(c);
    if (!h) return nullptr;
    if (auto* f = dynamic_cast<IPointerEventFilter*>(c); f && !f->ReceivesPointerEvents()) return nullptr;
    return h;
}

template <class I>
bool HasHandler(const GameObject* go) {
    for (const auto& c : go->Components())
        if (AsHandler<I>(c.get())) return true;
    return false;
}

// The nearest object from `go` upwards with a handler of I.
template <class I>
GameObject* HandlerUp(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        if (g->IsAlive() && HasHandler<I>(g)) return g;
    return nullptr;
}

// Calls every handler of I on `go`. The list is taken first: a handler may add or remove components.
template <class I, class F>
bool Execute(GameObject* go, F&& call) {
    if (!go || !go->IsAlive()) return false;
    Component* handlers[16];
    size_t n = 0;
    for (const auto& c : go->Components())
        if (n < 16 && AsHandler<I>(c.get())) handlers[n++] = c.get();
    for (size_t i = 0; i < n; ++i)
        if (I* h = AsHandler<I>(handlers[i])) call(*h);
    return n > 0;
}

template <class I, class F>
GameObject* ExecuteUp(GameObject* go, F&& call) {
    GameObject* target = HandlerUp<I>(go);
    if (target) Execute<I>(target, call);
    return target;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        if (g == ancestor) return true;
    return false;
}

GameObject* EventTarget(Vector2 position) {
    UiRaycastHit hit = UiSystem::Raycast(World::Current(), position);
    return hit.interactable ? hit.object : nullptr;
}

// Moves the hover from what it was to `target`: exit to the old chain below the shared ancestor,
// enter to the new chain below it, the hit first.
void SetHovered(PointerState& s, GameObject* target) {
    // Compared by id: a hovered object destroyed since reads as null but is still a change.
    if (!s.hovered.empty() && s.hovered.front().Id() == (target ? target->Id() : ObjectId{})) return;
    const GameObject* common = nullptr;
    for (auto& h : s.hovered)
        if (GameObject* g = h.Get(); g && target && IsAncestorOrSelf(g, target)) {
            common = g;
            break;
        }
    s.data.pointerEnter = target;
    // The two lists take turns, so that a press that moves the hover allocates nothing.
    std::vector<Ref<GameObject>> leaving = std::move(s.spare);
    leaving.clear();
    leaving.swap(s.hovered);
    for (auto& h : leaving) {
        GameObject* g = h.Get();
        if (!g) continue; // destroyed: nobody to tell
        if (g == common) break;
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& e) { e.OnPointerExit(s.data); });
    }
    for (GameObject* g = target; g; g = g->Parent())
        s.hovered.emplace_back(g);
    for (GameObject* g = target; g && g != common; g = g->Parent())
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& e) { e.OnPointerEnter(s.data); });
    leaving.clear();
    s.spare = std::move(leaving);
}

void Move(PointerState& s, Vector2 position) {
    s.data.delta = position - s.data.position;
    s.data.position = position;
    if (s.data.pointerId == EventSystem::kMousePointerId || s.down) SetHovered(s, EventTarget(position));
    if (!s.down) return;
    GameObject* drag = s.data.pointerDrag.Get();
    if (!drag) return;
    if (!s.data.dragging && (position - s.data.pressPosition).Magnitude() >= EventSystem::kDragThreshold) {
        s.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
        GameObject* press = s.data.pointerPress.Get();
        if (press && press != drag) {
            // The drag takes the pointer: the pressed object is let go, and will not be clicked.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.data.pointerPress = nullptr;
        }
        s.data.eligibleForClick = press == drag && s.data.eligibleForClick;
    }
    if (s.data.dragging) {
        if (GameObject* d = s.data.pointerDrag.Get())
            Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(s.data); });
    }
}

} // namespace

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerState& s = *FindState(pointerId, true);
    if (s.down) PointerUp(pointerId, s.data.position); // a lost release: finish the old press first
    PointerState& state = *FindState(pointerId, true);
    state.data.delta = position - state.data.position;
    state.data.position = position;
    state.data.pressPosition = position;
    GameObject* target = EventTarget(position);
    SetHovered(state, target);
    state.down = true;
    state.data.dragging = false;
    state.data.eligibleForClick = true;
    state.data.rawPointerPress = target;
    state.data.pointerPress = nullptr;
    state.data.pointerDrag = HandlerUp<IDragHandler>(target);
    GameObject* press =
        ExecuteUp<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
    if (!press) press = HandlerUp<IPointerClickHandler>(target);
    state.data.pointerPress = press;
    if (GameObject* drag = state.data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(state.data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerState* s = FindState(pointerId, pointerId == kMousePointerId);
    if (s) Move(*s, position);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerState* found = FindState(pointerId, false);
    if (!found || !found->down) return;
    PointerState& s = *found;
    if (position != s.data.position) Move(s, position);
    s.down = false;
    GameObject* press = s.data.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    GameObject* upHandler = HandlerUp<IPointerClickHandler>(EventTarget(position));
    if (press && press == upHandler && s.data.eligibleForClick)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    if (s.data.dragging)
        if (GameObject* d = s.data.pointerDrag.Get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
    // Handlers may have pressed other pointers: look the state up again.
    PointerState* after = FindState(pointerId, false);
    if (!after) return;
    after->data.pointerPress = nullptr;
    after->data.rawPointerPress = nullptr;
    after->data.pointerDrag = nullptr;
    after->data.dragging = false;
    after->data.eligibleForClick = false;
    if (pointerId != kMousePointerId) {
        SetHovered(*after, nullptr); // a finger leaves when it lifts
        RemoveState(pointerId);
    }
}

void EventSystem::Scroll(int pointerId, Vector2 position, Vector2 notches) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.scrollDelta = notches;
    data.pointerEnter = EventTarget(position);
    ExecuteUp<IScrollHandler>(data.pointerEnter.Get(), [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::Tap(int pointerId, Vector2 position) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

bool EventSystem::IsPointerOverUi(Vector2 position) {
    return UiSystem::Raycast(World::Current(), position).object != nullptr;
}

GameObject* EventSystem::ObjectAt(Vector2 position) {
    return EventTarget(position);
}

GameObject* EventSystem::HoveredObject(int pointerId) {
    PointerState* s = FindState(pointerId, false);
    return s ? s->data.pointerEnter.Get() : nullptr;
}

void EventSystem::Reset() {
    if (World* world = World::CurrentOrNull()) world->State<Pointers>().states.clear();
}

} // namespace engine::ui

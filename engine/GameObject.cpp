/*
 * Keeps the transform tree and caches each object's world position and rotation until something
 * above or at the object changes. A setter stores the local value and calls TransformChanged,
 * which marks the object stale and goes down only to children that may be fresh; the next read of
 * Position or Rotation runs RefreshWorld. World scale has no cache and is multiplied up the chain
 * at each call. Changes of parent, of the active flag and of the components are also passed on to
 * the world through WorldInternal.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}
GameObject::~GameObject() = default;

void GameObject::SetLocalPosition(Vector3 local) {
    localPosition_ = local;
    TransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    TransformChanged();
}

void GameObject::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    TransformChanged();
}

// The flag may drop first because the loop leaves every live child stale; a child that is read
// again sets it again in RefreshWorld.
void GameObject::ChildrenChanged() {
    freshChild_ = false;
    for (GameObject* child : children_)
        if (child->IsAlive()) child->TransformChanged(); // the dead wait to leave the list
}

void GameObject::RefreshWorld() const {
    // The same walk and the same float operations as reading through the parents each time, so a
    // cached value is the value a walk would give. The parent is refreshed first so that an object
    // is never fresh under a stale parent (TransformChanged relies on it).
    if (parent_) {
        if (parent_->worldStale_) parent_->RefreshWorld();
        // Must be set whenever a child turns fresh: otherwise the parent's next change would skip
        // its children and this cache would stay wrong.
        parent_->freshChild_ = true;
        worldPosition_ = parent_->TransformPoint(localPosition_);
        // Angles add up without wrapping: a parent at 300 and a local 100 give 400, not 40.
        worldRotation_ = parent_->worldRotation_ + localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    // This also re-arms the watch, since TransformChanged returns early on a stale object and so
    // reports one change per refresh.
    worldStale_ = false;
}

// An object that is stale when the watch is set reports nothing until its position or rotation has
// been read.
void GameObject::WatchTransform(const std::shared_ptr<TransformWatch>& watch, uint32_t tag) {
    if (watch_ != watch) watch_ = watch;
    watchTag_ = tag;
}

// Multiplying or dividing by a scale of exactly 1 gives back the same float, so the walks skip it for
// the many objects that are never scaled (a crowd's monsters hang under a plain parent).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    const GameObject* g = this;
    Vector3 p = local;
    do {
        // Scale, then rotate, then move, at each level from here to the root. With scale 2,
        // rotation 180 and position (5, 0), the point (1, 0) becomes (2, 0), then (-2, 0), then
        // (3, 0).
        if (!(g->localScale_ == Vector3::One())) p = Vector3::Scale(p, g->localScale_);
        p = RotateZ(p, g->localRotation_) + g->localPosition_;
        g = g->parent_;
    } while (g);
    return p;
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    // The recursion undoes the root first and this object last, each level in the reverse order of
    // TransformPoint: move back, rotate back, divide by the scale.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localRotation_);
    if (localScale_ == Vector3::One()) return p;
    // An axis scaled to 0 has no inverse, so it yields 0 rather than an infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void GameObject::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void GameObject::SetRotation(float worldDegrees) {
    // With the parent at 90, a wanted 30 is stored as -60, and RefreshWorld adds the 90 back.
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

Vector3 GameObject::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

GameObject* GameObject::Root() {
    GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g;
}

GameObject* GameObject::Find(std::string_view path) {
    GameObject* cur = this;
    // Takes one name per turn: "body/shadow" looks for "body" here, then for "shadow" under it.
    // The first live child of that name is taken and there is no backtracking, so a second "body"
    // is not searched.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->IsAlive() && c->name == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return cur;
}

// Const because Children() calls it while reading. It shifts the elements, so iterators into the
// list do not survive it.
void GameObject::DropDeadChildren() const {
    std::erase_if(children_, [](const GameObject* c) { return !c->IsAlive(); });
    deadChildren_ = 0;
}

// Keeps the local values, so the object moves along with its new parent, and puts it last among
// the children there.
void GameObject::Reparent(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    TransformChanged();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        GAME_ASSERT(p != this, "an object cannot become its own descendant");
    // Read before Reparent, because afterwards the same calls would answer for the new parent.
    Vector3 pos = Position();
    float rot = Rotation();
    Vector3 scale = LossyScale();
    Reparent(parent);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // A world scale of 2 under a parent scaled 4 is stored as 0.5.
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
        SetLocalScale({safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
    // The world is told last, when the link and the transform have their final values.
    if (auto* w = World::CurrentOrNull()) detail::WorldInternal::OnParentChanged(*w, this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (auto* w = World::CurrentOrNull()) detail::WorldInternal::OnActiveChanged(*w, this);
}

// Only the root's flag counts; one set on a child has no effect.
bool GameObject::SurvivesSceneLoad() const {
    const GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g->dontDestroyOnLoad_;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the world hears of the component. The raw pointer stays good when
    // components_ grows, as only the unique_ptr moves.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    detail::WorldInternal::OnComponentAdded(World::Current(), this, raw);
    return raw;
}

} // namespace engine

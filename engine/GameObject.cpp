#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}
GameObject::~GameObject() = default;

Vector3 GameObject::TransformPoint(Vector3 local) const {
    Vector3 scaled = Vector3::Scale(local, localScale);
    Vector3 p = RotateZ(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition, -localRotation);
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vector3 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation : localRotation;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vector3 GameObject::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale) : localScale;
}

GameObject* GameObject::Root() {
    GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g;
}

GameObject* GameObject::Find(std::string_view path) {
    GameObject* cur = this;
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

void GameObject::Reparent(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        GAME_ASSERT(p != this, "an object cannot become its own descendant");
    Vector3 pos = Position();
    float rot = Rotation();
    Vector3 scale = LossyScale();
    Reparent(parent);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
        localScale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    }
    if (auto* w = World::CurrentOrNull()) detail::WorldInternal::OnParentChanged(*w, this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (auto* w = World::CurrentOrNull()) detail::WorldInternal::OnActiveChanged(*w, this);
}

bool GameObject::SurvivesSceneLoad() const {
    const GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g->dontDestroyOnLoad_;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    detail::WorldInternal::OnComponentAdded(World::Current(), this, raw);
    return raw;
}

} // namespace engine

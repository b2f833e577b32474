#pragma once
// A game object: a name, a place in the transform tree, an active flag and its components.
// The world owns every object; code holds Ref<GameObject> across frames, never raw pointers.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a watcher of objects' transforms learns: the tags of the watched objects whose world
// transform changed since the watcher last read their position, each told once per change. A
// watcher that falls far behind stops collecting tags and only learns that it missed some.
struct TransformWatch {
    std::vector<uint32_t> changed;
    size_t limit = 0;    // at most this many tags are kept before `missed` is set instead
    bool missed = false; // some changes went unlisted: whatever the watcher knows may be stale
    bool open = true;    // a closed watch collects nothing (its owner is gone)

    void Changed(uint32_t tag) {
        if (!open) return;
        if (changed.size() < limit)
            changed.push_back(tag);
        else
            missed = true;
    }
};

class GameObject final : public Object {
    // The transform first, right after the object's id, so that reading and moving an object
    // touches its first two cache lines only: a crowd's monsters all move every step.
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::One();
    mutable Vector3 worldPosition_;
    mutable float worldRotation_ = 0;
    mutable bool worldStale_ = true;
    // False while every child is known stale, so a change need not visit them (each child is an
    // object elsewhere in memory, and a crowd's monsters change every step).
    mutable bool freshChild_ = false;
    uint32_t watchTag_ = 0;
    std::shared_ptr<TransformWatch> watch_;
    GameObject* parent_ = nullptr;

public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag;

    // Transform, local to the parent. Rotation is in degrees about z. Changes go through the
    // setters, so the world position and rotation are worked out once per change of the object or
    // an ancestor instead of at every read, and watchers learn of it.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const {
        if (worldStale_) RefreshWorld();
        return worldPosition_;
    }
    void SetPosition(Vector3 world);
    float Rotation() const {
        if (worldStale_) RefreshWorld();
        return worldRotation_;
    }
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;
    Vector3 Up() const { return UpFromRotation(Rotation()); }
    Vector3 Right() const { return RightFromRotation(Rotation()); }
    // Both walk the parent chain from the local values (the cached world values come from here).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Tells `watch` (tag `tag`) of every change to this object's world transform after each read
    // of its position; one watch per object, a new one replaces the old. nullptr stops it.
    void WatchTransform(const std::shared_ptr<TransformWatch>& watch, uint32_t tag);
    const TransformWatch* TransformWatcher() const { return watch_.get(); }
    uint32_t TransformWatchTag() const { return watchTag_; }

    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // The live children in order. A destroyed child leaves this list at once for every reader; the
    // list itself is compacted when it is next read (or at the end of the frame), so destroying
    // many children of one parent costs one pass, not one shift of the list per child.
    const std::vector<GameObject*>& Children() const {
        if (deadChildren_) DropDeadChildren();
        return children_;
    }
    GameObject* Root();
    // A descendant by relative path of names ("body/shadow"); "" is this object.
    GameObject* Find(std::string_view path);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // A template object: kept in the content store, never updated, only cloned.
    bool IsTemplate() const { return isTemplate_; }
    bool SurvivesSceneLoad() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AddComponentInternal(std::move(c));
        return raw;
    }
    Component* AddComponentInternal(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : Children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : Children())
            child->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class World;
    friend class ObjectBuilder;
    void Reparent(GameObject* parent);
    void RefreshWorld() const;
    // The world transform of this object and everything under it is stale. An object is only
    // fresh while its parent is, so a stale object's subtree is already stale and the walk stops.
    // Inline: every move of every monster comes here, and most have no fresh child.
    void TransformChanged() {
        if (worldStale_) return;
        worldStale_ = true;
        if (watch_) watch_->Changed(watchTag_);
        if (freshChild_) ChildrenChanged();
    }
    void ChildrenChanged();

    void DropDeadChildren() const;

    // Destroyed children stay here, not alive, until DropDeadChildren (deadChildren_ counts them).
    mutable std::vector<GameObject*> children_;
    mutable uint32_t deadChildren_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set by the world once the object is placed
    bool isTemplate_ = false;
    bool dontDestroyOnLoad_ = false;

    // Recycling of clones (see World::Instantiate). pool_: on a template, 1 + the index of the pool
    // of its shape in the world (0 before its first clone); on a recyclable clone's root, the pool it
    // returns to. On every object of a recyclable clone: the template object it stands for, and the
    // clone's root (the root points at itself); on that root whether the tree can still be reused.
    uint32_t pool_ = 0;
    const GameObject* templateOf_ = nullptr;
    GameObject* cloneRoot_ = nullptr;
    bool spoiled_ = false;  // root: changed in shape since it was made, so never reused
    bool grown_ = false;    // root: components were added to its objects, to drop before reuse
    bool retiring_ = false; // root: being destroyed whole, on its way to its pool
    // root, while parked: the other objects of the tree, in tree order
    std::vector<std::unique_ptr<GameObject>> parked_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

template <class T>
Object* CastComponentOf(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace engine

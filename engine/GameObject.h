#pragma once
// A game object: a name, a place in the transform tree, an active flag and its components.
// The world owns every object; code holds Ref<GameObject> across frames, never raw pointers.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag;

    // Transform, local to the parent. Rotation is in degrees about z.
    Vector3 localPosition;
    float localRotation = 0;
    Vector3 localScale = Vector3::One();

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;
    Vector3 Up() const { return UpFromRotation(Rotation()); }
    Vector3 Right() const { return RightFromRotation(Rotation()); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return children_; }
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
        for (GameObject* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class World;
    friend class ObjectBuilder;
    void Reparent(GameObject* parent);

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set by the world once the object is placed
    bool isTemplate_ = false;
    bool dontDestroyOnLoad_ = false;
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

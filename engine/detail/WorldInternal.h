#pragma once
// The object model's own door into the world: the calls that GameObject, Component and the
// content loader make when an object is built, added to, moved, switched on or off, and the
// per-component timed sequences and delayed calls behind Component's own entries.
//
// Game code never needs these: it creates objects with World::CreateGameObject and Instantiate,
// adds components with GameObject::AddComponent, and moves or switches them with the public calls
// of GameObject and Component, which call in here. scripts/check-layers refuses this header in
// game/, platform/ and app/; engine tests and benchmarks may use it to build templates by hand.

#include "engine/World.h"

#include <string>
#include <vector>

namespace engine::detail {

class WorldInternal {
public:
    // Hooks of the object model.
    static void OnComponentAdded(World& w, GameObject* go, Component* c) { w.OnComponentAdded(go, c); }
    static void OnActiveChanged(World& w, GameObject* go) { w.OnActiveChanged(go); }
    static void OnEnabledChanged(World& w, Component* c) { w.OnEnabledChanged(c); }
    static void OnParentChanged(World& w, GameObject* go) { w.OnParentChanged(go); }

    // Template objects are built by the content loader; they never run hooks.
    static GameObject* CreateTemplateObject(World& w, std::string name, GameObject* parent) {
        return w.CreateTemplateObject(std::move(name), parent);
    }
    static void RegisterTemplateComponent(World& w, Component* c) { w.RegisterTemplateComponent(c); }

    // Scene objects built from data: created dormant, then woken together.
    static GameObject* CreateDormantObject(World& w, std::string name, GameObject* parent) {
        return w.CreateDormantObject(std::move(name), parent);
    }
    static void RegisterDormantComponent(World& w, Component* c) { w.RegisterDormantComponent(c); }
    static void WakeDormant(World& w, const std::vector<GameObject*>& roots) { w.WakeDormant(roots); }
    // A clone whose hooks wait for WakeDormant (a template placed in a scene file).
    static GameObject* InstantiateDormant(World& w, const GameObject* original, GameObject* parent) {
        return w.InstantiateDormant(original, parent);
    }

    // Timed sequences and delayed calls of one component (Component::StartCoroutine, Invoke...).
    static CoroutineId StartCoroutine(World& w, Component* owner, Co co) {
        return w.StartCoroutine(owner, std::move(co));
    }
    static void StopCoroutine(World& w, CoroutineId id) { w.StopCoroutine(id); }
    static void InvokeLater(World& w, Component* owner, std::function<void(Component*)> call, float delay) {
        w.InvokeLater(owner, std::move(call), delay);
    }
    static void CancelInvokes(World& w, Component* owner) { w.CancelInvokes(owner); }
};

} // namespace engine::detail

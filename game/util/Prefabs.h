#pragma once
// Cloning object templates by their content path, the way every New... function starts.

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <string_view>

namespace game {

class Prefabs {
public:
    // A clone of the template at `key` (scene root unless a parent is given); nullptr when the
    // template is missing, which makes the caller's operation do nothing.
    static engine::GameObject* Clone(std::string_view key, engine::GameObject* parent = nullptr) {
        engine::ContentStore* store = engine::ContentStore::Current();
        const engine::GameObject* original = store ? store->LoadTemplate(key) : nullptr;
        return original ? engine::World::Current().Instantiate(original, parent) : nullptr;
    }
    template <class T>
    static T* Clone(std::string_view key, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Clone(key, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// One template path, looked up once per world: the frequent clones (shadows, death
// splashes, pickups) then skip the store's key lookup. Each New... function keeps one as a static.
class Prefab {
public:
    explicit constexpr Prefab(std::string_view key) : key_(key) {}

    engine::GameObject* Clone(engine::GameObject* parent = nullptr) {
        const engine::GameObject* original = Original();
        return original ? engine::World::Current().Instantiate(original, parent) : nullptr;
    }
    // Room for `count` clones at once, taken now (see World::Reserve).
    void Reserve(size_t count) {
        if (const engine::GameObject* original = Original())
            engine::World::Current().Reserve(original, count);
    }
    template <class T>
    T* Clone(engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Clone(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    const engine::GameObject* Original() {
        // A handle from an earlier world reads as null, so a new world looks the template up again.
        const engine::GameObject* original = original_.Get();
        if (!original) {
            engine::ContentStore* store = engine::ContentStore::Current();
            original = store ? store->LoadTemplate(key_) : nullptr;
            original_ = original;
        }
        return original;
    }

    std::string_view key_;
    engine::Ref<engine::GameObject> original_;
};

} // namespace game

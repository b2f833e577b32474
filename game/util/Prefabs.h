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

} // namespace game

#pragma once
// The library's lists are rebuilt from a hidden cell template: these clone and clear them.

#include "engine/GameObject.h"
#include "engine/World.h"

#include <vector>

namespace game::LibraryCells {

// A copy of the template under `parent`, or beside the template when no parent is given.
template <class T>
T* Clone(const T* prefab, engine::GameObject* parent = nullptr) {
    if (!parent) parent = prefab->gameObject()->Parent();
    return engine::World::Current().Instantiate(prefab, parent);
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
    for (auto& cell : list)
        if (T* c = cell.Get()) engine::World::Current().Destroy(c->gameObject());
    list.clear();
}

} // namespace game::LibraryCells

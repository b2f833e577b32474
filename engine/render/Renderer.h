#pragma once
// The base of every component drawn in the world. Each frame, while active and enabled, it adds its
// items to the world draw list at its sorting order (higher on top; ties in creation order).

#include "engine/Component.h"
#include "engine/render/WorldDrawList.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual void AddDrawItems(WorldDrawList& list) const = 0;

protected:
    Renderer() { MarkDrawnInWorld(); }
    Renderer(const Renderer& other) : Component(other), sortingOrder(other.sortingOrder) {
        MarkDrawnInWorld();
    }
    Renderer& operator=(const Renderer& other) {
        Component::operator=(other);
        sortingOrder = other.sortingOrder;
        return *this;
    }
};

} // namespace engine

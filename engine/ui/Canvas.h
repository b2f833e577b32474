#pragma once
// A screen-space root of the interface, covering the whole logical canvas. Canvases draw in
// sortingOrder (higher on top), ties by creation order (later on top). A canvas inside another
// canvas is part of the outer one.

#include "engine/Component.h"
#include "engine/World.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

class Canvas : public ComponentT<Canvas> {
public:
    GAME_COMPONENT(Canvas)

    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    // Every enabled root canvas of `world`, back to front. `out` is cleared and reused.
    static void RootCanvases(World& world, std::vector<Canvas*>& out);
};

} // namespace engine::ui

#pragma once
// A strip of line segments through points (world space, or local to the object).

#include "engine/Math.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    GAME_COMPONENT(LineRenderer)

    std::vector<Vector3> points;
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.05f; // world units
    Color color = Color::White();

    void VisitFields(FieldVisitor& v) override;
    void AddDrawItems(WorldDrawList& list) const override;
};

} // namespace engine

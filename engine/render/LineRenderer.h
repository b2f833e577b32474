#pragma once
// A strip of line segments through points (world space, or local to the object).

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

class LineRenderer : public ComponentT<LineRenderer> {
public:
    GAME_COMPONENT(LineRenderer)

    std::vector<Vector3> points;
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.05f; // world units
    Color color = Color::White();
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine

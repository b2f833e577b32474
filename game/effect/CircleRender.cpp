/*
 * Clones a ring prefab and, on request, lays its line's points around a circle of the given
 * radius.
 */
#include "game/effect/CircleRender.h"

#include "game/util/Prefabs.h"

#include <cmath>

namespace game {

namespace {
Prefab prefab{"Prefab/circleRender"};
} // namespace

GAME_REGISTER_COMPONENT(CircleRender);

void CircleRender::VisitFields(engine::FieldVisitor& v) {
    v.Field("lineRenderer", lineRenderer);
    v.Field("radius", radius);
    v.Field("pointCount", pointCount);
}

CircleRender* CircleRender::NewCircleRender() {
    return prefab.Clone<CircleRender>();
}

void CircleRender::ShowCircle(float _radius) {
    radius = _radius;
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line || pointCount < 2) return;
    line->points.resize(static_cast<size_t>(pointCount));
    for (int32_t i = 0; i < pointCount; ++i) {
        // Dividing by pointCount - 1 puts the last point a full turn from the first, closing the
        // ring: 20 points make 19 steps of about 18.9 degrees.
        const float angle = static_cast<float>(i) / static_cast<float>(pointCount - 1) * 6.2831855f;
        line->points[static_cast<size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle), 0};
    }
}

} // namespace game

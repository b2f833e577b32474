/*
 * Turns the component's points into one line item, storing them in an array that the draw list's
 * lines share.
 */
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"

namespace engine {

GAME_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::VisitFields(FieldVisitor& v) {
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("loop", loop);
    v.Field("width", width);
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
}

void LineRenderer::AddDrawItems(WorldDrawList& list) const {
    if (points.size() < 2 || color.a <= 0 || !(width > 0)) return;
    const GameObject* go = gameObject();
    WorldDrawLine l;
    // Must be read before the loop appends: with 6 points already stored, a line of 3 gets
    // firstPoint 6 and owns entries 6 to 8.
    l.firstPoint = static_cast<uint32_t>(list.linePoints.size());
    l.pointCount = static_cast<uint32_t>(points.size());
    for (const Vector3& p : points) {
        const Vector3 w = useWorldSpace ? p : go->TransformPoint(p);
        list.linePoints.push_back({w.x, w.y});
    }
    l.width = width;
    l.color = color;
    l.loop = loop;
    list.AddLine(l);
}

} // namespace engine

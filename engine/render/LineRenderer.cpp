#include "engine/render/LineRenderer.h"

namespace engine {

GAME_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::VisitFields(FieldVisitor& v) {
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("loop", loop);
    v.Field("width", width);
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
}

} // namespace engine

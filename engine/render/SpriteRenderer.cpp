#include "engine/render/SpriteRenderer.h"

namespace engine {

GAME_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("drawMode", drawMode);
    v.Field("tileSize", tileSize);
    v.Field("sortingOrder", sortingOrder);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("material", material);
}

} // namespace engine

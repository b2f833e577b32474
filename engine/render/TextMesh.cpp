#include "engine/render/TextMesh.h"

namespace engine {

GAME_REGISTER_COMPONENT(TextMesh);

void TextMesh::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("outlineColor", outlineColor);
    v.Field("sortingOrder", sortingOrder);
}

} // namespace engine

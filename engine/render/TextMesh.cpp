/*
 * Adds one text item per component, skipping empty or fully transparent text.
 */
#include "engine/render/TextMesh.h"

#include "engine/GameObject.h"

#include <cmath>

namespace engine {

GAME_REGISTER_COMPONENT(TextMesh);

void TextMesh::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("outlineColor", outlineColor);
    v.Field("sortingOrder", sortingOrder);
}

void TextMesh::AddDrawItems(WorldDrawList& list) const {
    if (text.empty() || color.a <= 0) return;
    const GameObject* go = gameObject();
    // Only the y scale affects the font size, without its sign: 0.5 under a y scale of -2 gives 1.
    list.AddText({text, go->Position(), go->Rotation(), fontSize * std::fabs(go->LossyScale().y), color,
                  outlineColor});
}

} // namespace engine

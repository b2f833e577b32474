/*
 * Lists a text's fields after its base's and measures its preferred size.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(Text);

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("wrap", wrap);
    v.Field("lineSpacing", lineSpacing);
    v.Field("outlineColor", outlineColor);
}

Vector2 Text::PreferredSize(float wrapWidth) const {
    // A width of 0 turns wrapping off.
    Vector2 size = MeasureText(text, fontSize, wrap ? wrapWidth : 0);
    // Scales the whole height: 90 at spacing 1.5 becomes 135.
    size.y *= lineSpacing;
    return size;
}

} // namespace engine::ui

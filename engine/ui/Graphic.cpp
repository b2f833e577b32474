/*
 * Visits the fields shared by graphics, leaving out the runtime-only tint.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

} // namespace engine::ui

/*
 * Hands both fit modes to a FieldVisitor by name, and does no sizing itself.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

} // namespace engine::ui

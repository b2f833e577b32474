/*
 * Adds the sprite, fill and aspect settings to the fields visited, after those the base class
 * shares with other graphics.
 */
#include "engine/ui/Image.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(Image);

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", imageType);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("preserveAspect", preserveAspect);
}

} // namespace engine::ui

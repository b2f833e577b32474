/*
 * Hands out the objects that screen effects are parented to. Both getters look up the instance set
 * in Awake on every call and return null while there is none, so callers must allow for that.
 */
#include "game/ui/EffectCanvas.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(EffectCanvas);

engine::Ref<EffectCanvas> EffectCanvas::instance;

void EffectCanvas::VisitFields(engine::FieldVisitor& v) {
    v.Field("basePanel", basePanel);
}

engine::GameObject* EffectCanvas::Canvas() {
    EffectCanvas* canvas = instance.Get();
    return canvas ? canvas->gameObject() : nullptr;
}

engine::GameObject* EffectCanvas::BasePanel() {
    EffectCanvas* canvas = instance.Get();
    if (!canvas) return nullptr;
    engine::GameObject* base = canvas->basePanel.Get();
    return base ? base : canvas->gameObject();
}

} // namespace game

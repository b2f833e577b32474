#include "game/ui/effect/EventTextEffectContainer.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/ui/GameCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(EventTextEffectContainer);

void EventTextEffectContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("contentText", contentText);
}

EventTextEffectContainer* EventTextEffectContainer::NewEventTextEffectContainer() {
    return Prefabs::Clone<EventTextEffectContainer>("Prefab/UI/eventTextEffectContainer",
                                                    GameCanvas::Parent());
}

void EventTextEffectContainer::ShowText(const std::string& text) {
    if (engine::ui::Text* t = contentText.Get()) t->text = text;
}

void EventTextEffectContainer::Start() {
    StartCoroutine(CloseIE());
}

engine::Co EventTextEffectContainer::CloseIE() {
    co_await engine::WaitSeconds(kShowSeconds);
    engine::DOScale(gameObject(), 0.0f, 0.25f).SetUpdate(true);
    engine::World::Current().Destroy(gameObject(), 0.25f);
}

} // namespace game

/*
 * Shows a line of text on the battle canvas and sees to its own removal. A new banner carries the
 * template's text until ShowText replaces it; Start launches CloseIE, which waits and then fades
 * the banner out.
 */
#include "game/ui/effect/EventTextEffectContainer.h"

#include "engine/GameObject.h"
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
    // Counted in game time, so the wait stretches while the game is slowed or stopped.
    co_await engine::WaitSeconds(kShowSeconds);
    FadeOut();
}

} // namespace game

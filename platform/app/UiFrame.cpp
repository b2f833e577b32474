/*
 * Joins the platform's frame to the engine's interface: layout and draw list go straight to
 * UiSystem, and SdlInput's pointer callbacks are bound to static EventSystem functions, so the
 * handlers hold no object that could expire.
 */
#include "platform/app/UiFrame.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace platform {

void LayoutUi(engine::World& world) {
    engine::ui::UiSystem::UpdateLayout(world);
}

void CollectUi(engine::World& world, engine::ui::UiDrawList& list) {
    engine::ui::UiSystem::CollectDrawList(world, list);
}

PointerHandlers UiPointerHandlers() {
    using engine::ui::EventSystem;
    PointerHandlers h;
    h.isOverUi = &EventSystem::IsPointerOverUi;
    h.down = &EventSystem::PointerDown;
    h.move = &EventSystem::PointerMove;
    h.up = &EventSystem::PointerUp;
    h.reset = &EventSystem::Reset;
    h.scroll = &EventSystem::Scroll;
    return h;
}

} // namespace platform

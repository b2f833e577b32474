#pragma once
// Pressing the battle interface as a player does: a pointer down and up on an object's rectangle,
// and a key pressed for one frame.

#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace gametest {

// The middle of an object's drawn rectangle, in canvas pixels.
inline engine::Vector2 CentreOf(const engine::GameObject* go) {
    const auto* rt = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt) return {-1, -1};
    const engine::ui::UiRect r = rt->Rect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A mouse click at the middle of `go`; whatever lies on top there takes it.
inline void Click(const engine::GameObject* go) {
    const engine::Vector2 at = CentreOf(go);
    engine::ui::EventSystem::PointerDown(engine::ui::EventSystem::kMousePointerId, at);
    engine::ui::EventSystem::PointerUp(engine::ui::EventSystem::kMousePointerId, at);
}

// One frame in which `key` went down.
inline void PressKey(engine::HeadlessRunner& runner, engine::Key key) {
    runner.RunFrames(1, [key](uint64_t) { engine::Input::State().pressed[static_cast<int>(key)] = true; });
    engine::Input::EndFrame();
}

} // namespace gametest

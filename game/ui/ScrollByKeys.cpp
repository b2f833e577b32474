#include "game/ui/ScrollByKeys.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(ScrollByKeys);

void ScrollByKeys::VisitFields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void ScrollByKeys::Update() {
    using engine::Input;
    using engine::Key;
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    engine::ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const engine::ui::FocusScope* own = nullptr;
    for (engine::GameObject* g = gameObject(); g && !own; g = g->Parent())
        own = g->GetComponent<engine::ui::FocusScope>();
    if (own && engine::ui::FocusScope::Top(engine::World::Current()) != own) return;
    if (own) RevealFocused(*own, *content);
    // The arrows feed the vertical axis too; while one is held it moves the focus, not the list.
    if (Input::GetKey(Key::Up) || Input::GetKey(Key::Down)) return;
    const float tilt = Input::GetAxis("Vertical");
    if (tilt == 0) return;
    // Up shows what lies above: the content moves down. The list keeps it inside its ends.
    content->anchoredPosition.y -= tilt * speed * engine::Time::UnscaledDeltaTime();
}

void ScrollByKeys::RevealFocused(const engine::ui::FocusScope& scope, engine::ui::RectTransform& content) {
    // The focus moved by the keys onto a cell the list has scrolled away: the list brings it in,
    // so the frame around it is never off the window.
    engine::GameObject* focused = scope.FocusVisible() ? scope.Focused() : nullptr;
    const auto* window = GetComponent<engine::ui::RectTransform>();
    if (!focused || !window) return;
    bool inside = false;
    for (engine::GameObject* g = focused; g && !inside; g = g->Parent())
        inside = g == content.gameObject();
    const auto* rt = focused->GetComponent<engine::ui::RectTransform>();
    if (!inside || !rt) return;
    const engine::ui::UiRect view = window->Rect(), cell = rt->Rect();
    // Room for the focus frame drawn around the cell, and for the middle of the next cell beyond
    // it: the keys reach only cells whose middle shows, so the next one must show before the step.
    // Never more than the window can give on both sides, or the list would rock back and forth.
    constexpr float kFrameRoom = 24;
    const float margin =
        std::min(kFrameRoom + 0.6f * cell.height, std::max(0.0f, (view.height - cell.height) / 2));
    if (cell.y < view.y + margin)
        content.anchoredPosition.y -= view.y + margin - cell.y;
    else if (cell.y + cell.height > view.y + view.height - margin)
        content.anchoredPosition.y += cell.y + cell.height - (view.y + view.height - margin);
}

} // namespace game

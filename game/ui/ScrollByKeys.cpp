#include "game/ui/ScrollByKeys.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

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
    constexpr float kMargin = 24; // room for the focus frame drawn around the cell
    if (cell.y < view.y + kMargin)
        content.anchoredPosition.y -= view.y + kMargin - cell.y;
    else if (cell.y + cell.height > view.y + view.height - kMargin)
        content.anchoredPosition.y += cell.y + cell.height - (view.y + view.height - kMargin);
}

} // namespace game

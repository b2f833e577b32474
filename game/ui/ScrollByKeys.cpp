#include "game/ui/ScrollByKeys.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"

namespace game {

GAME_REGISTER_COMPONENT(ScrollByKeys);

void ScrollByKeys::VisitFields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void ScrollByKeys::Update() {
    using engine::Input;
    using engine::Key;
    // The arrows feed the vertical axis too; while one is held it moves the focus, not the list.
    if (Input::GetKey(Key::Up) || Input::GetKey(Key::Down)) return;
    const float tilt = Input::GetAxis("Vertical");
    if (tilt == 0) return;
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    engine::ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const engine::ui::FocusScope* own = nullptr;
    for (engine::GameObject* g = gameObject(); g && !own; g = g->Parent())
        own = g->GetComponent<engine::ui::FocusScope>();
    if (own && engine::ui::FocusScope::Top(engine::World::Current()) != own) return;
    // Up shows what lies above: the content moves down. The list keeps it inside its ends.
    content->anchoredPosition.y -= tilt * speed * engine::Time::UnscaledDeltaTime();
}

} // namespace game

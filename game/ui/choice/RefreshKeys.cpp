/*
 * Draws the state of a redraw button and turns its keys into taps on it. It keeps no count: the
 * panel passes the number left and lowers it in its own click handler.
 */
#include "game/ui/choice/RefreshKeys.h"

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/manager/GameManager.h"

#include <cstdio>

namespace game {

void RefreshKeys::ShowCount(const char* format, int32_t left, engine::ui::Text* label,
                            engine::ui::Button* button) {
    if (label) {
        // snprintf cuts a label that would not fit in 48 bytes, ending included.
        char text[48];
        std::snprintf(text, sizeof text, format, left);
        label->text = text;
    }
    // Grey is just a colour; the panels' click handlers refuse the press at 0.
    if (engine::ui::Graphic* g = button ? button->TargetGraphic() : nullptr)
        g->color = left > 0 ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 1);
}

void RefreshKeys::PressIfAsked(const PanelBase& panel, engine::ui::Button* button) {
    if (!button ||
        !(engine::Input::GetKeyDown(engine::Key::R) || engine::Input::GetKeyDown(engine::Key::PadX)))
        return;
    // Only the panel in front listens; one waiting behind it must not redraw unseen.
    if (const GameManager* gm = GameManager::instance.Get(); gm && gm->choicePanels.Current() != &panel)
        return;
    engine::ui::EventSystem::Tap(engine::ui::EventSystem::kNavigationPointerId,
                                 engine::ui::RectTransform::PlacementOf(*button->gameObject()).CenterPoint());
}

} // namespace game

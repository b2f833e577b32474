#pragma once
// The redraw button shared by the upgrade and relic offers: its label with the redraws left, white
// while one is left and grey after, and its keys (R, a controller's X), which tap the button as a
// pointer would, so a key press looks, sounds and counts like a press.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace game {

class PanelBase;

class RefreshKeys {
public:
    // format: the label with one %d for the redraws left, e.g. "刷新(%d)".
    static void ShowCount(const char* format, int32_t left, engine::ui::Text* label,
                          engine::ui::Button* button);
    // Taps `button` when R or pad X went down this frame and `panel` is the open choice panel.
    static void PressIfAsked(const PanelBase& panel, engine::ui::Button* button);
};

} // namespace game

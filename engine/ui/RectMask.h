#pragma once
// Clips everything below it to its rectangle, drawing and pointer hits alike (a scroll list's
// window).

#include "engine/Component.h"

namespace engine::ui {

class RectMask : public ComponentT<RectMask> {
public:
    GAME_COMPONENT(RectMask)
};

} // namespace engine::ui

#pragma once
// Children in a row, left to right.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    GAME_COMPONENT(HorizontalLayoutGroup)

protected:
    bool IsVertical() const override { return false; }
};

} // namespace engine::ui

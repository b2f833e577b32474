#pragma once
// Children in a column, top to bottom.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    GAME_COMPONENT(VerticalLayoutGroup)

protected:
    bool IsVertical() const override { return true; }
};

} // namespace engine::ui

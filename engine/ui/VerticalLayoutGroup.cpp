/*
 * Registers the column layout component, whose axis choice is inline in its header.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(VerticalLayoutGroup);

} // namespace engine::ui

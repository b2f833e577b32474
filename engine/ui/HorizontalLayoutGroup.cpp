/*
 * Registers the row layout; the arranging itself is in the base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(HorizontalLayoutGroup);

} // namespace engine::ui

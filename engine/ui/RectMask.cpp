/*
 * Registers RectMask as a component; no behaviour is added here.
 */
#include "engine/ui/RectMask.h"

namespace engine::ui {

GAME_REGISTER_COMPONENT(RectMask);

} // namespace engine::ui

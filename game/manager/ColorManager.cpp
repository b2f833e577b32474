/*
 * Registers the colour component and hands its four colours to a field visitor, each under its own
 * field name.
 */
#include "game/manager/ColorManager.h"

namespace game {

GAME_REGISTER_COMPONENT(ColorManager);

engine::Ref<ColorManager> ColorManager::instance;

void ColorManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("monsterSliderColor", monsterSliderColor);
    v.Field("playerSliderColor", playerSliderColor);
    v.Field("chooseColor", chooseColor);
    v.Field("notChooseColor", notChooseColor);
}

} // namespace game

/*
 * Passes level progress to a slider, setting the range before the value; while no slider is set,
 * an update does nothing.
 */
#include "game/ui/LevelProgressPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(LevelProgressPanel);

engine::Ref<LevelProgressPanel> LevelProgressPanel::instance;

void LevelProgressPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("progressSlider", progressSlider);
}

void LevelProgressPanel::UpdateSlider(float currentValue, float maxValue) {
    if (engine::ui::Slider* s = progressSlider.Get()) {
        s->SetMaxValue(maxValue);
        s->SetValue(currentValue);
    }
}

} // namespace game

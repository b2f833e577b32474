/*
 * Shows experience as a slider position and the level as text; Awake publishes the component
 * through a static reference, and callers push numbers in with UpdateSlider.
 */
#include "game/ui/CharacterExperienceSliderPanel.h"

#include <string>

namespace game {

GAME_REGISTER_COMPONENT(CharacterExperienceSliderPanel);

engine::Ref<CharacterExperienceSliderPanel> CharacterExperienceSliderPanel::instance;

void CharacterExperienceSliderPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("slider", slider);
    v.Field("experienceText", experienceText);
}

// Slider and text are checked separately, so a missing one does not stop the other from updating.
void CharacterExperienceSliderPanel::UpdateSlider(int experienceMax, int experienceCurrent, int level) {
    if (engine::ui::Slider* s = slider.Get()) {
        s->SetMaxValue(static_cast<float>(experienceMax));
        s->SetValue(static_cast<float>(experienceCurrent));
    }
    if (engine::ui::Text* t = experienceText.Get()) t->text = "LV:" + std::to_string(level);
}

} // namespace game

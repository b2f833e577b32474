/*
 * Writes life as text and as a slider position; either widget may be missing without stopping the
 * other.
 */
#include "game/ui/CharacterLifeSliderPanel.h"

#include <string>

namespace game {

GAME_REGISTER_COMPONENT(CharacterLifeSliderPanel);

engine::Ref<CharacterLifeSliderPanel> CharacterLifeSliderPanel::instance;

void CharacterLifeSliderPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("slider", slider);
    v.Field("lifeText", lifeText);
}

// Current comes before maximum here, the reverse of CharacterLifeSlider::UpdateSlider, and both
// are ints: 30 and 100 give "30/100".
void CharacterLifeSliderPanel::UpdateSlider(int lifeCurrent, int lifeMax) {
    if (engine::ui::Text* t = lifeText.Get())
        t->text = std::to_string(lifeCurrent) + "/" + std::to_string(lifeMax);
    if (engine::ui::Slider* s = slider.Get()) {
        s->SetMaxValue(static_cast<float>(lifeMax));
        s->SetValue(static_cast<float>(lifeCurrent));
    }
}

} // namespace game

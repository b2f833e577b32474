#pragma once
// The player's experience bar on the battle screen, with the level in its text.

#include "engine/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterExperienceSliderPanel : public engine::Component {
public:
    GAME_COMPONENT(CharacterExperienceSliderPanel)

    static engine::Ref<CharacterExperienceSliderPanel> instance;

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> experienceText;

    void UpdateSlider(int experienceMax, int experienceCurrent, int level);

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

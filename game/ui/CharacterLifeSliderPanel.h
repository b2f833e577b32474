/*
 * Pairs a life slider with a text, reached through the static instance that Awake sets; values
 * arrive only when a caller passes them to UpdateSlider, since nothing here polls for them.
 */
#pragma once
// The player's life bar on the battle screen.

#include "engine/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterLifeSliderPanel : public engine::ComponentT<CharacterLifeSliderPanel> {
public:
    GAME_COMPONENT(CharacterLifeSliderPanel)

    static engine::Ref<CharacterLifeSliderPanel> instance;

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> lifeText;

    void UpdateSlider(int lifeCurrent, int lifeMax);

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

#pragma once
// A floating life bar that follows a life component's object on screen (the boss's bar).

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class CharacterLife;

class CharacterLifeSlider : public engine::ComponentT<CharacterLifeSlider> {
public:
    GAME_COMPONENT(CharacterLifeSlider)

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<CharacterLife> characterLife;
    engine::Ref<engine::ui::Image> sliderValueImage;

    // A clone of "prefab/UI/characterLifeSlider" under the effect canvas's base panel.
    static CharacterLifeSlider* NewCharacterLifeSlider();

    void SetCharacterLife(CharacterLife* life);
    void UpdateSlider(int lifeMax, int lifeCurrent);

    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Follow();
};

} // namespace game

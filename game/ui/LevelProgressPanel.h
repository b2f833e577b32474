#pragma once
// How far the run has come through the level's waves before the boss.

#include "engine/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class LevelProgressPanel : public engine::Component {
public:
    GAME_COMPONENT(LevelProgressPanel)

    static engine::Ref<LevelProgressPanel> instance;

    engine::Ref<engine::ui::Slider> progressSlider;

    void UpdateSlider(float currentValue, float maxValue);

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

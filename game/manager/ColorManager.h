#pragma once
// Designer colours shared by the interface: life bar fills and the chosen / other cell backgrounds.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ColorManager : public engine::ComponentT<ColorManager> {
public:
    GAME_COMPONENT(ColorManager)

    static engine::Ref<ColorManager> instance;

    engine::Color monsterSliderColor{0.72f, 0.25f, 0.17f, 1};
    engine::Color playerSliderColor{0.35f, 0.55f, 0.33f, 1};
    engine::Color chooseColor{0.98f, 0.85f, 0.55f, 1};
    engine::Color notChooseColor{0.93f, 0.90f, 0.83f, 1};

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

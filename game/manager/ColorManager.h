#pragma once
// Designer colours shared by the interface: life bar fills and the chosen / other cell backgrounds.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ColorManager : public engine::ComponentT<ColorManager> {
public:
    GAME_COMPONENT(ColorManager)

    static engine::Ref<ColorManager> instance;

    // The one colour of what hurts the player: the demons' strike circles, the hurt flash and the
    // hurt label (the templates' strike colours are this one too). Nothing else in the fight uses
    // it, neither the demons, their elite and king marks, the demon marks nor the breaths, so red
    // on the road always means "get out of here".
    static constexpr engine::Color kDanger{1, 0.16f, 0.1f, 1};

    engine::Color monsterSliderColor{0.72f, 0.25f, 0.17f, 1};
    engine::Color playerSliderColor{0.35f, 0.55f, 0.33f, 1};
    engine::Color chooseColor{0.98f, 0.85f, 0.55f, 1};
    engine::Color notChooseColor{0.93f, 0.90f, 0.83f, 1};

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

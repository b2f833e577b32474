#pragma once
// The canvas of screen effects under the battle canvas: floating life bars live on its base panel,
// hit flashes on the canvas itself.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class EffectCanvas : public engine::Component {
public:
    GAME_COMPONENT(EffectCanvas)

    static engine::Ref<EffectCanvas> instance;

    engine::Ref<engine::GameObject> basePanel;

    // The canvas's object and its base panel (the canvas itself when the panel is missing); nothing
    // outside the battle scene.
    static engine::GameObject* Canvas();
    static engine::GameObject* BasePanel();

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

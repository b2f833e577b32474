#pragma once
// The red flash over the whole screen when the player is hit: in over 0.15 real seconds, held for
// 0.15, out over 0.15 of game time, gone half a second later. Quick hits overlap, each its own.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class PlayerHittedEffectPanel : public engine::Component {
public:
    GAME_COMPONENT(PlayerHittedEffectPanel)

    static constexpr engine::Color kFlashColor{1, 0, 0, 0.02f};
    static constexpr float kStepSeconds = 0.15f;
    static constexpr float kDestroyDelay = 0.5f;

    engine::Ref<engine::ui::Image> effectImage;

    // A clone of "Prefab/UI/playerHittedEffectPanel" on the effect canvas.
    static PlayerHittedEffectPanel* NewPlayerHittedEffectPanel();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co FlashIE();
};

} // namespace game

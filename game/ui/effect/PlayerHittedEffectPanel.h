#pragma once
// The red flash over the whole screen when the player is hit: in over 0.15 real seconds, held for
// 0.15, out over 0.15 of game time, gone half a second later. Quick hits overlap, each its own.
// It is the danger colour on a vignette: the edges of the screen glow, the fight in the middle
// stays readable.

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "game/manager/ColorManager.h"

namespace game {

class PlayerHittedEffectPanel : public engine::Component {
public:
    GAME_COMPONENT(PlayerHittedEffectPanel)

    static constexpr engine::Color kFlashColor{ColorManager::kDanger.r, ColorManager::kDanger.g,
                                               ColorManager::kDanger.b, 0.6f};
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

#pragma once
// Counts the run's experience, raises the player's level when the bar overflows and asks the run
// state for the upgrade choice. One lives in the battle scene.

#include "engine/Component.h"

#include <cstdint>

namespace game {

class PlayerLevelController : public engine::ComponentT<PlayerLevelController> {
public:
    GAME_COMPONENT(PlayerLevelController)

    static engine::Ref<PlayerLevelController> instance;

    int32_t level = 0;
    int32_t experienceCurrent = 0;
    int32_t experienceTarget = 25;

    void CollectExperience(int value);
    void LevelUp();
    void GetExperienceTargetValue();
    // Sends the bar's target, the experience held and the level to the HUD's experience bar.
    void UpdateSlider();

    // Experience needed to leave `level`: 3 level + 10 round(1.25^level + 1) + 5.
    static int32_t ExperienceTargetFor(int32_t level);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

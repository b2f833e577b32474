#include "game/player/PlayerLevelController.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/manager/AudioManager.h"
#include "game/manager/GameManager.h"
#include "game/ui/CharacterExperienceSliderPanel.h"

#include <cmath>

namespace game {

GAME_REGISTER_COMPONENT(PlayerLevelController);

engine::Ref<PlayerLevelController> PlayerLevelController::instance;

void PlayerLevelController::VisitFields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("experienceCurrent", experienceCurrent);
    v.Field("experienceTarget", experienceTarget);
}

void PlayerLevelController::Awake() {
    instance = this;
}

// Replaces whatever the fields held: a run begins at level 0 with a target of 25.
void PlayerLevelController::Start() {
    level = 0;
    experienceCurrent = 0;
    experienceTarget = 1;
    GetExperienceTargetValue();
    UpdateSlider();
}

int32_t PlayerLevelController::ExperienceTargetFor(int32_t lvl) {
    const float n = std::pow(1.25f, static_cast<float>(lvl)) + 1.0f;
    // Past level 86 the formula outgrows 32 bits (and 1.25^lvl the float range later): the target
    // then stays at the largest count, which the bar never passes, instead of wrapping negative.
    constexpr float kBeyond = 1e10f;
    const float rounded = n < kBeyond ? engine::RoundHalfEven(n) : kBeyond;
    return engine::SaturatingAdd(engine::SaturatingAdd(3 * int64_t{lvl}, 5),
                                 10 * static_cast<int64_t>(rounded));
}

void PlayerLevelController::GetExperienceTargetValue() {
    experienceTarget = ExperienceTargetFor(level);
}

void PlayerLevelController::CollectExperience(int value) {
    experienceCurrent = engine::SaturatingAdd(experienceCurrent, value);
    // One level per collection at most: a surplus larger than the new target waits in the bar.
    if (experienceCurrent > experienceTarget) {
        experienceCurrent -= experienceTarget;
        LevelUp();
    }
    UpdateSlider();
    AudioManager::PlayClip("experience");
}

void PlayerLevelController::LevelUp() {
    level = engine::SaturatingAdd(level, 1);
    GetExperienceTargetValue();
    if (GameManager* gm = GameManager::instance.Get()) gm->PlayerLevelUp();
}

void PlayerLevelController::UpdateSlider() {
    if (CharacterExperienceSliderPanel* bar = CharacterExperienceSliderPanel::instance.Get())
        bar->UpdateSlider(experienceTarget, experienceCurrent, level);
}

} // namespace game

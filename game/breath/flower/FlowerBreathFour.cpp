/*
 * Derives damage, reach and target count from the level for one pollen shot.
 */
#include "game/breath/flower/FlowerBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBreathFour);

void FlowerBreathFour::InitData() {
    BreathBase::InitData();
    // Whole division: levels 2 and 3 both give 4, level 4 gives 5.
    dmg = level / 2 + 3;
    speed = 0.1f * L() + 0.3f;
    radius = 0.3f * L() + 3.5f;
    targetCount = level + 2;
    hits = {.pollen = 4};
    FixData();
}

void FlowerBreathFour::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius | Copy::TargetCount));
}

} // namespace game

/*
 * Derives damage, reach and target count from the level for one burning shot.
 */
#include "game/breath/fire/FireBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBreathFour);

void FireBreathFour::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 4;
    speed = 0.1f * L() + 0.35f;
    radius = 0.3f * L() + 3.2f;
    // Whole division: level 1 gives 2, levels 2 and 3 give 3.
    targetCount = level / 2 + 2;
    hits = {.burn = 3};
    FixData();
}

void FireBreathFour::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius | Copy::TargetCount));
}

} // namespace game

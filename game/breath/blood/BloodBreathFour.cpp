/*
 * Derives damage, reach and target count from the level for one shot.
 */
#include "game/breath/blood/BloodBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBreathFour);

void BloodBreathFour::InitData() {
    BreathBase::InitData();
    dmg = 5 * level;
    speed = 0.1f * L() + 0.3f;
    radius = 0.15f * L() + 2;
    // Whole division: levels 2 and 3 both give 3, level 4 gives 4.
    targetCount = level / 2 + 2;
    hits = {.bleedDmgBonus = 0.08f};
    FixData();
}

void BloodBreathFour::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius | Copy::TargetCount));
}

} // namespace game

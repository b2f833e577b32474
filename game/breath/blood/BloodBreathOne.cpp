/*
 * Turns the level into a bleeding shot's numbers and fires it.
 */
#include "game/breath/blood/BloodBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBreathOne);

void BloodBreathOne::InitData() {
    BreathBase::InitData();
    // Level 1 gives 7, level 2 gives 10, before FixData.
    dmg = 3 * level + 4;
    speed = 0.1f * L() + 0.4f;
    radius = 0.1f * L() + 1.1f;
    hits = {.bleed = 2, .bleedDmgBonus = 0.04f};
    FixData();
}

void BloodBreathOne::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius));
}

} // namespace game

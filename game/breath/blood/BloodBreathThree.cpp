/*
 * Turns the level into the numbers of a bleeding shot, then fires it.
 */
#include "game/breath/blood/BloodBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBreathThree);

void BloodBreathThree::InitData() {
    BreathBase::InitData();
    // Level 1 gives 3, level 2 gives 5, before FixData.
    dmg = 2 * level + 1;
    speed = 0.1f * L() + 0.35f;
    radius = 0.1f * L() + 1.4f;
    hits = {.bleed = 1, .bleedDmgBonus = 0.06f};
    FixData();
}

void BloodBreathThree::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius));
}

} // namespace game

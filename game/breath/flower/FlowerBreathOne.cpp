/*
 * Sizes a pollen shot by level and fires it a fixed distance ahead.
 */
#include "game/breath/flower/FlowerBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBreathOne);

void FlowerBreathOne::InitData() {
    BreathBase::InitData();
    // Whole division: level 1 gives 2, levels 2 and 3 give 3.
    dmg = level / 2 + 2;
    speed = 0.05f * L() + 0.25f;
    radius = 0.1f * L() + 1;
    hits = {.pollen = 1};
    FixData();
}

void FlowerBreathOne::Work() {
    hits.ApplyTo(Fire({.ahead = 2.4f}, Copy::Dmg | Copy::Radius));
}

} // namespace game

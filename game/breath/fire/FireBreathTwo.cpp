/*
 * Turns the level into a burning shot's numbers and fires it.
 */
#include "game/breath/fire/FireBreathTwo.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBreathTwo);

void FireBreathTwo::InitData() {
    BreathBase::InitData();
    // Level 1 gives 7, each further level adds 1.
    dmg = level + 6;
    speed = 0.1f * L() + 0.5f;
    radius = 0.2f * L() + 1.6f;
    hits = {.burn = 1};
    FixData();
}

void FireBreathTwo::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius));
}

} // namespace game

/*
 * Turns the level into a burning shot's numbers and fires it.
 */
#include "game/breath/fire/FireBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBreathOne);

void FireBreathOne::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 9;
    speed = 0.05f * L() + 0.4f;
    radius = 0.1f * L() + 0.8f;
    // Levels up to 4 burn with 2, level 5 and above with 3.
    hits = {.burn = level >= 5 ? 3 : 2};
    FixData();
}

void FireBreathOne::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius));
}

} // namespace game

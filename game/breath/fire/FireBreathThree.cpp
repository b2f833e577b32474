/*
 * Sizes a burning wall by level and fires it ahead of the breath.
 */
#include "game/breath/fire/FireBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBreathThree);

void FireBreathThree::InitData() {
    BreathBase::InitData();
    dmg = 2 * level;
    speed = 0.05f * L() + 0.3f;
    width = 0.3f * L() + 2.4f;
    length = 0.7f;
    radius = 0.1f * L() + 2; // how far ahead the wall stands
    hits = {.burn = 1};
    FixData();
}

void FireBreathThree::Work() {
    // The radius only sets the distance here and is not copied, so changing it moves the wall
    // without resizing it.
    hits.ApplyTo(
        Fire({.ahead = radius, .turn = Shot::Turn::Upright}, Copy::Dmg | Copy::Width | Copy::Length));
}

} // namespace game

/*
 * Sets a circle's numbers from the level and fires it ahead.
 */
#include "game/breath/water/WaterBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathOne);

void WaterBreathOne::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    FixData();
}

void WaterBreathOne::Work() {
    // Shifting by a full radius puts the circle's near edge at the player.
    Fire({.ahead = radius}, Copy::Radius | Copy::Dmg);
}

} // namespace game

/*
 * Sets the ring's damage, speed and radius from the level, then fires it with no aim or offset.
 */
#include "game/breath/water/WaterBreathTwo.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathTwo);

void WaterBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = level + 2;
    speed = 0.1f * L() + 0.3f;
    radius = 0.15f * L() + 0.8f;
    FixData();
}

void WaterBreathTwo::Work() {
    Fire({}, Copy::Radius | Copy::Dmg);
}

} // namespace game

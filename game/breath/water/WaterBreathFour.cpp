/*
 * Sets damage, speed and radius from the level, then fires unaimed with damage and radius copied
 * over.
 */
#include "game/breath/water/WaterBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathFour);

void WaterBreathFour::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    FixData();
}

void WaterBreathFour::Work() {
    Fire({}, Copy::Radius | Copy::Dmg);
}

} // namespace game

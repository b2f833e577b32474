/*
 * Sets the pool's numbers from the level and fires it unaimed.
 */
#include "game/breath/water/WaterBreathSix.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathSix);

void WaterBreathSix::InitData() {
    BreathBase::InitData();
    dmg = level + 2;
    speed = 0.1f * L() + 0.2f;
    radius = 0.2f * L() + 1;
    // The pulse count; levels raise damage and radius instead.
    workTime = 4;
    FixData();
}

void WaterBreathSix::Work() {
    Fire({}, Copy::Radius | Copy::Dmg | Copy::WorkTime);
}

} // namespace game

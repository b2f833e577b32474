#include "game/breath/water/WaterBreathFive.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathFive);

void WaterBreathFive::InitData() {
    BreathBase::InitData();
    dmg = 3 * level + 5;
    speed = (0.1f * L() + 0.2f) * 0.3f;
    radius = 3;
    width = 0.15f;
    length = 3;
    needTarget = true;
    FixData();
}

void WaterBreathFive::Work() {
    // Straight up the road whatever the target: the search only decides when to fire.
    Fire({.ahead = length * 0.5f, .turn = Shot::Turn::Upright},
         Copy::Radius | Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

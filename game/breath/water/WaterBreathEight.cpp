#include "game/breath/water/WaterBreathEight.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathEight);

void WaterBreathEight::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = 0.2f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void WaterBreathEight::Work() {
    Fire({.aim = Shot::Aim::Target, .ahead = radius * 0.5f}, Copy::Dmg | Copy::Radius);
}

} // namespace game

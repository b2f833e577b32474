#include "game/breath/water/WaterBreathTen.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathTen);

void WaterBreathTen::InitData() {
    BreathBase::InitData();
    dmg = 5 * level + 10;
    speed = 0.1f * L() + 0.2f;
    radius = static_cast<float>(level + 2) * 0.35f;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void WaterBreathTen::Work() {
    Fire({.aim = Shot::Aim::Target, .ahead = radius * 0.5f}, Copy::Radius | Copy::Dmg);
}

} // namespace game

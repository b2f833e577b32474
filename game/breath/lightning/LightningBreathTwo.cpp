#include "game/breath/lightning/LightningBreathTwo.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathTwo);

void LightningBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    radius = 0.4f * L() + 0.8f;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void LightningBreathTwo::Work() {
    Fire({.aim = Shot::Aim::Target, .ahead = radius}, Copy::Dmg | Copy::Radius);
}

} // namespace game

#include "game/breath/lightning/LightningBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathFour);

void LightningBreathFour::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    width = 0.2f * L() + 0.4f;
    length = 0.4f * L() + 2;
    radius = 1; // the search radius: the blade only fires at a demon this close
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void LightningBreathFour::Work() {
    // The box reaches from the player to `length` ahead, toward the demon.
    Fire({.aim = Shot::Aim::Target, .ahead = length * 0.5f, .turn = Shot::Turn::AlongAim},
         Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

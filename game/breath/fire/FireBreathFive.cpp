/*
 * Derives a burning shot's numbers from the level and hands its work time to the bullet.
 */
#include "game/breath/fire/FireBreathFive.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBreathFive);

void FireBreathFive::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 1;
    speed = 0.1f * L() + 0.3f;
    radius = 0.05f * L() + 1.5f;
    // Level 1 gives 6, before FixData.
    workTime = level + 5; // sparks
    hits = {.burn = 1};
    FixData();
}

void FireBreathFive::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius | Copy::WorkTime));
}

} // namespace game

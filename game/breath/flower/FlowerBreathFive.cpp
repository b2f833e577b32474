/*
 * Sizes a lash by level and fires it turned along the aim at its target.
 */
#include "game/breath/flower/FlowerBreathFive.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBreathFive);

void FlowerBreathFive::InitData() {
    BreathBase::InitData();
    dmg = 3 * level + 6;
    speed = 0.1f * L() + 0.35f;
    length = 0.2f * L() + 2.4f;
    width = 0.35f;
    // Must come after length is set, or the radius would take the value from before this level's.
    radius = length; // it lashes at what it reaches
    needTarget = true;
    hits = {.pollen = 2};
    FixData();
}

void FlowerBreathFive::Work() {
    hits.ApplyTo(Fire({.aim = Shot::Aim::Target, .turn = Shot::Turn::AlongAim},
                      Copy::Dmg | Copy::Width | Copy::Length));
}

} // namespace game

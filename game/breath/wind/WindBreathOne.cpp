/*
 * Prepares a targeted blade whose damage and speed grow with the level, then fires it turned along
 * its aim.
 */
#include "game/breath/wind/WindBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBreathOne);

void WindBreathOne::InitData() {
    BreathBase::InitData();
    dmg = 3 * level + 6;
    speed = 0.2f * L() + 0.8f;
    // Stays with the breath: Work copies width and length, not this.
    radius = 0.4f * L() + 4.5f;
    width = 0.6f;
    length = 1.4f;
    needTarget = true;
    hits = {.knockBack = 0.8f};
    FixData();
}

void WindBreathOne::Work() {
    hits.ApplyTo(Fire({.aim = Shot::Aim::Target, .turn = Shot::Turn::AlongAim},
                      Copy::Dmg | Copy::Width | Copy::Length));
}

} // namespace game

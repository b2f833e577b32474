/*
 * Sets a wide, shallow box from the level and fires it upright with a knock-back.
 */
#include "game/breath/wind/WindBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBreathThree);

void WindBreathThree::InitData() {
    BreathBase::InitData();
    dmg = 3 * level + 6;
    speed = 0.05f * L() + 0.3f;
    width = 0.3f * L() + 2.6f;
    length = 0.6f;
    hits = {.knockBack = 1.4f};
    FixData();
}

void WindBreathThree::Work() {
    // A length of 0.6 centred 0.5 ahead starts 0.2 in front of the player.
    hits.ApplyTo(Fire({.ahead = 0.5f, .turn = Shot::Turn::Upright}, Copy::Dmg | Copy::Width | Copy::Length));
}

} // namespace game

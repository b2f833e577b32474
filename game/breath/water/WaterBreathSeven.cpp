/*
 * Sizes a box from the level and fires it ahead of the player.
 */
#include "game/breath/water/WaterBreathSeven.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathSeven);

void WaterBreathSeven::InitData() {
    BreathBase::InitData();
    dmg = 6 * level + 9;
    speed = 0.4f * (0.2f * L() + 0.3f);
    width = 0.2f * L() + 0.3f;
    length = 2 * (0.2f * L() + 0.3f);
    FixData();
}

void WaterBreathSeven::Work() {
    // Half the length keeps the near edge at the player: a length of 1 is centred 0.5 ahead.
    Fire({.ahead = length * 0.5f}, Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

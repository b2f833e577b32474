/*
 * Sets the storm's damage, radius and drop count from the level and leaves the rest to the fired
 * bullet.
 */
#include "game/breath/lightning/LightningBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathThree);

void LightningBreathThree::InitData() {
    BreathBase::InitData();
    dmg = level + 1;
    speed = 0.1f * L() + 0.2f;
    radius = 0.2f * L() + 1;
    // Level 1 gives 13 and level 2 gives 16, before FixData.
    workTime = 3 * level + 10; // the number of drops
    FixData();
}

void LightningBreathThree::Work() {
    Fire({}, Copy::Dmg | Copy::WorkTime | Copy::Radius);
}

} // namespace game

/*
 * Scales a ring's damage, radius and width with the level, then fires it unaimed.
 */
#include "game/breath/lightning/LightningBreathSix.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathSix);

void LightningBreathSix::InitData() {
    BreathBase::InitData();
    dmg = 3 * level + 5;
    speed = 0.1f * L() + 0.2f;
    // Before FixData, an L() of 1 gives 0.9 and an L() of 2 gives 1.2.
    radius = (L() + 2) * 0.3f;
    ringWidth = 0.1f * L() + 0.2f;
    FixData();
}

void LightningBreathSix::Work() {
    Fire({}, Copy::Dmg | Copy::Radius | Copy::RingWidth);
}

} // namespace game

/*
 * Scales the breath's numbers with its level, then fires and passes the result to the pollen
 * effect.
 */
#include "game/breath/flower/FlowerBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBreathThree);

void FlowerBreathThree::InitData() {
    BreathBase::InitData();
    // Whole-number halving, so levels 2 and 3 both give 4.
    dmg = level / 2 + 3;
    speed = 0.05f * L() + 0.3f;
    radius = 0.1f * L() + 1.8f;
    workTime = level / 2 + 3; // seeds
    hits = {.pollen = 1};
    FixData();
}

void FlowerBreathThree::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::Radius | Copy::WorkTime));
}

} // namespace game

/*
 * Sets damage, speed and dart count from the level, then fires with a fixed knock-back.
 */
#include "game/breath/wind/WindBreathFour.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBreathFour);

void WindBreathFour::InitData() {
    BreathBase::InitData();
    dmg = 4 * level + 6;
    speed = 0.1f * L() + 0.5f;
    // Level 1 gives 8, and each level adds 2.
    workTime = 2 * level + 6; // darts
    hits = {.knockBack = 0.5f};
    FixData();
}

void WindBreathFour::Work() {
    hits.ApplyTo(Fire({}, Copy::Dmg | Copy::WorkTime));
}

} // namespace game

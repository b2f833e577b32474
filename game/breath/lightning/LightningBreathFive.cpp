/*
 * Derives damage, speed and radius from the level, then fires with damage and radius copied over.
 */
#include "game/breath/lightning/LightningBreathFive.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathFive);

void LightningBreathFive::InitData() {
    BreathBase::InitData();
    // Level 1 gives 5, level 2 gives 7.
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    radius = 0.1f * L() + 0.6f;
    FixData();
}

void LightningBreathFive::Work() {
    Fire({}, Copy::Dmg | Copy::Radius);
}

} // namespace game

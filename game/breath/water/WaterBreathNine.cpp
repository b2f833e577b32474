/*
 * Scales damage and speed with the level; damage is the one value named for copying to the bullet.
 */
#include "game/breath/water/WaterBreathNine.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathNine);

void WaterBreathNine::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = (0.1f * L() + 0.2f) * 0.5f;
    FixData();
}

void WaterBreathNine::Work() {
    Fire({}, Copy::Dmg);
}

} // namespace game

/*
 * Sets the stream's numbers and fires it unaimed.
 */
#include "game/breath/water/WaterBreathThree.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathThree);

void WaterBreathThree::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    speed = (0.1f * L() + 0.2f) * 0.35f;
    // Does not depend on the level, unlike the damage and speed above.
    radius = 0.5f;
    FixData();
}

void WaterBreathThree::Work() {
    Fire({}, Copy::Dmg | Copy::Radius);
}

} // namespace game

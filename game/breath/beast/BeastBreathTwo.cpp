#include "game/breath/beast/BeastBreathTwo.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBreathTwo);

void BeastBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = level + 2;
    speed = 0.1f * L() + 0.2f;
    radius = 0.3f * L() + 0.4f;
    // No FixData(): this breath's numbers stay as its level gives them.
}

void BeastBreathTwo::Work() {
    // Around the player: the template's own place is the world origin, which the road leaves behind.
    Fire({}, Copy::Dmg | Copy::Radius | Copy::Width | Copy::Length);
}

} // namespace game

#include "game/breath/beast/BeastBreathOne.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBreathOne);

void BeastBreathOne::InitData() {
    BreathBase::InitData();
    dmg = 2 * level + 3;
    width = (L() + 2) * 0.2f;
    length = (L() + 2) * 0.4f;
    speed = (L() + 2) * 0.3f;
    FixData();
}

void BeastBreathOne::Work() {
    // The box reaches from the player to `length` straight ahead; the template keeps it upright.
    Fire({.ahead = length * 0.5f}, Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

#include "game/breath/lightning/LightningBreathSeven.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathSeven);

void LightningBreathSeven::InitData() {
    BreathBase::InitData();
    dmg = 5 * level + 10;
    speed = 0.1f * L() + 0.2f;
    width = L() + 2;
    length = 0.5f * L() + 1; // how high it climbs before it strikes, and the height of its box
    FixData();
}

void LightningBreathSeven::Work() {
    Fire({}, Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

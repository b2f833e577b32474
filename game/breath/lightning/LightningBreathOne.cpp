#include "game/breath/lightning/LightningBreathOne.h"

#include "game/player/Player.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathOne);

void LightningBreathOne::InitData() {
    BreathBase::InitData();
    dmg = level + 2;
    speed = 0.2f * L() + 0.3f;
    width = (0.1f * L() + 0.2f) * 2;
    length = L() + 2;
    FixData();
}

void LightningBreathOne::Work() {
    // Toward the side of the view with more room: down the road once the player is in its top half.
    const Player* player = Player::instance.Get();
    const engine::Vector3 up(0, player && player->InTopPart() ? -1.0f : 1.0f, 0);
    Fire({.aim = Shot::Aim::Given, .ahead = length * 0.5f, .turn = Shot::Turn::AlongAim, .dir = up},
         Copy::Dmg | Copy::Width | Copy::Length);
}

} // namespace game

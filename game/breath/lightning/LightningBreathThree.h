#pragma once
// Lightning breath 3 ("lightning 3"), scattered storm: many small strikes fall all around the player.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathThree : public BreathBase {
public:
    GAME_COMPONENT(LightningBreathThree)

    void InitData() override;
    void Work() override;
};

} // namespace game

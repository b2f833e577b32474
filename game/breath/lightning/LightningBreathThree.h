#pragma once
// Lightning breath 3 ("lightning 3"), scattered storm: many small strikes fall all around the player.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathThree : public BreathBase {
public:
    GAME_BREATH(LightningBreathThree, "lightning 3", "Prefab/Bullet/lightningBulletThree")

    void InitData() override;
    void Work() override;
};

} // namespace game

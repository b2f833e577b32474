#pragma once
// Water breath 1 ("water 1"). Ripple: a circle of water bursts just ahead of the swordsman.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathOne : public BreathBase {
public:
    GAME_BREATH(WaterBreathOne, "water 1", "Prefab/Bullet/waterOneBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

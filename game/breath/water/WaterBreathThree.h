#pragma once
// Water breath 3 ("water 3"). Weaving stream: a current swings across the road from side to side while it
// climbs.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathThree : public BreathBase {
public:
    GAME_BREATH(WaterBreathThree, "water 3", "Prefab/Bullet/waterThreeBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

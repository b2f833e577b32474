#pragma once
// Water breath 5 ("water 5"). Waterfall thrust: once a demon is in reach, a narrow column of water shoots
// straight up the road.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathFive : public BreathBase {
public:
    GAME_BREATH(WaterBreathFive, "water 5", "Prefab/Bullet/waterFiveBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

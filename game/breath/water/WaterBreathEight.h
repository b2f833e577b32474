#pragma once
// Water breath 8 ("water 8"). Splash: a circle of water bursts half a radius toward the nearest demon.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathEight : public BreathBase {
public:
    GAME_BREATH(WaterBreathEight, "water 8", "Prefab/Bullet/waterEightBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

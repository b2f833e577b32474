#pragma once
// Water breath 6 ("water 6"). Whirlpool: a spinning pool rides with the swordsman and pulses four times.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathSix : public BreathBase {
public:
    GAME_BREATH(WaterBreathSix, "water 6", "Prefab/Bullet/waterSixBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

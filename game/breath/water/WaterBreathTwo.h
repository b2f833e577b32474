#pragma once
// Water breath 2 ("water 2"). Eddy: a ring of water wells up around the swordsman.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathTwo : public BreathBase {
public:
    GAME_BREATH(WaterBreathTwo, "water 2", "Prefab/Bullet/waterTwoBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

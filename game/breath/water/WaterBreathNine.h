#pragma once
// Water breath 9 ("water 9"). Rising spray: a zigzag column of drops climbs the road ahead of the swordsman.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathNine : public BreathBase {
public:
    GAME_BREATH(WaterBreathNine, "water 9", "Prefab/Bullet/waterNineBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

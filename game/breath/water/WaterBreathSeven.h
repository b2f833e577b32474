#pragma once
// Water breath 7 ("water 7"). Tidal wall: an upright wave stands ahead of the swordsman and strikes
// everything in it.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathSeven : public BreathBase {
public:
    GAME_BREATH(WaterBreathSeven, "water 7", "Prefab/Bullet/waterSevenBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

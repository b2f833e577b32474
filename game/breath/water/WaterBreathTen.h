#pragma once
// Water breath 10 ("water 10"). Crashing wave: a great wave breaks half a radius toward the nearest demon.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathTen : public BreathBase {
public:
    GAME_BREATH(WaterBreathTen, "water 10", "Prefab/Bullet/waterTenBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

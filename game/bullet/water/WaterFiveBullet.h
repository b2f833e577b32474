#pragma once
// Water 5's waterfall: a narrow box that reaches straight up the road from the swordsman.

#include "game/bullet/Bullet.h"

namespace game {

class WaterFiveBullet : public Bullet {
public:
    GAME_COMPONENT(WaterFiveBullet)

    void Start() override;
};

} // namespace game

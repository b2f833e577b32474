#pragma once
// Water 2's eddy: one circle around the swordsman.

#include "game/bullet/Bullet.h"

namespace game {

class WaterTwoBullet : public Bullet {
public:
    GAME_COMPONENT(WaterTwoBullet)

    void Start() override;
};

} // namespace game

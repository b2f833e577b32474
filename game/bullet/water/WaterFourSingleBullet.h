#pragma once
// One drop of water 4's volleys: it strikes around itself where it fell.

#include "game/bullet/Bullet.h"

namespace game {

class WaterFourSingleBullet : public Bullet {
public:
    GAME_COMPONENT(WaterFourSingleBullet)

    void Start() override;
};

} // namespace game

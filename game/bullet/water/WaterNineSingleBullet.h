#pragma once
// One drop of water 9's column: it strikes around itself once and stays where it fell.

#include "game/bullet/Bullet.h"

namespace game {

class WaterNineSingleBullet : public Bullet {
public:
    GAME_COMPONENT(WaterNineSingleBullet)

    void Start() override;
    void FixedUpdate() override {}
};

} // namespace game

#pragma once
// Water 8's splash: one circle of the breath's radius, toward the nearest demon.

#include "game/bullet/Bullet.h"

namespace game {

class WaterEightBullet : public Bullet {
public:
    GAME_COMPONENT(WaterEightBullet)

    void Start() override;
};

} // namespace game

#pragma once
// Water 10's crashing wave: one great circle toward the nearest demon.

#include "game/bullet/Bullet.h"

namespace game {

class WaterTenBullet : public Bullet {
public:
    GAME_COMPONENT(WaterTenBullet)

    void Start() override;
};

} // namespace game

#pragma once
// Water 1's burst: one circle just ahead of the swordsman, gone after a quarter second.

#include "game/bullet/Bullet.h"

namespace game {

class WaterOneBullet : public Bullet {
public:
    GAME_COMPONENT(WaterOneBullet)

    void Start() override;
};

} // namespace game

#pragma once
// Water 7's tidal wall: an upright box standing ahead of the swordsman.

#include "game/bullet/Bullet.h"

namespace game {

class WaterSevenBullet : public Bullet {
public:
    GAME_COMPONENT(WaterSevenBullet)

    void Start() override;
};

} // namespace game

#pragma once
// The thunderclap of lightning 2: a circle of `radius` where it is placed.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletTwo : public Bullet {
public:
    GAME_COMPONENT(LightningBulletTwo)

    void Start() override;
};

} // namespace game

#pragma once
// The column of lightning 1: an upright box `width` wide and `length` long around the bullet,
// ticking every 0.15 s for the template's `workTime`, upright whether the column runs up or down.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletOne : public Bullet {
public:
    GAME_COMPONENT(LightningBulletOne)

    void Start() override;
};

} // namespace game

#pragma once
// The blade of lightning 4: a box `width` wide and `length` long along its up direction, which
// the breath points at the demon; it lives one scaled second.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletFour : public Bullet {
public:
    GAME_COMPONENT(LightningBulletFour)

    void Start() override;
};

} // namespace game

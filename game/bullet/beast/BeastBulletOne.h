#pragma once
// The fang rush of beast 1: a box `width` wide and `length` long along its up direction (upright
// from its template), ticking every 0.15 s for the template's `workTime`.

#include "game/bullet/Bullet.h"

namespace game {

class BeastBulletOne : public Bullet {
public:
    GAME_COMPONENT(BeastBulletOne)

    void Start() override;
};

} // namespace game

#pragma once
// Blood 2's rending cross: two boxes `width` wide and `length` long, crossed at right angles on the
// monster aimed at, each ticking `workTime` times. A monster where they cross is cut by both.

#include "game/bullet/Bullet.h"

namespace game {

class BloodBulletTwo : public Bullet {
public:
    GAME_COMPONENT(BloodBulletTwo)

    void Start() override;
};

} // namespace game

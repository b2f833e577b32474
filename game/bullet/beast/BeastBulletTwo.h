#pragma once
// The wild claws of beast 2: a circle of `radius` around where the breath placed it.

#include "game/bullet/Bullet.h"

namespace game {

class BeastBulletTwo : public Bullet {
public:
    GAME_COMPONENT(BeastBulletTwo)

    void Start() override;
};

} // namespace game

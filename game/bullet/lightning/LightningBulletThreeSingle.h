#pragma once
// One drop of lightning 3: a small circle around where it falls.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletThreeSingle : public Bullet {
public:
    GAME_COMPONENT(LightningBulletThreeSingle)

    void Start() override;
};

} // namespace game

#pragma once
// The ring of lightning 6: one strike on the demons strictly inside `radius` and strictly outside
// `radius` - `ringWidth`, at once.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletSix : public Bullet {
public:
    GAME_COMPONENT(LightningBulletSix)

    void Start() override;
};

} // namespace game

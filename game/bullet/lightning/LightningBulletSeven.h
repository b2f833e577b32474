#pragma once
// The thunder fall of lightning 7: it climbs one unit every fixed step (besides riding the road)
// until it is `length` above where it began, then strikes once: an upright box `width` wide and
// `length` tall around the point it reached, and it is gone a quarter of a second later.

#include "engine/Math.h"
#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletSeven : public Bullet {
public:
    GAME_COMPONENT(LightningBulletSeven)

    engine::Vector3 startPos;  // where it was made
    engine::Vector3 targetPos; // startPos + (0, length, 0): the height at which it strikes
    bool dealDmg = false;      // the strike has been made

    void Start() override;
    void FixedUpdate() override;
};

} // namespace game

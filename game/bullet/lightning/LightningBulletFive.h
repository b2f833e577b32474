#pragma once
// The ball lightning of lightning 5: it climbs 4 units a scaled second (neither riding the road nor
// spinning) and strikes a circle of `radius` every 0.15 real seconds, up to 100 times, until its
// one scaled second is over. Each circle stays where it began.

#include "game/bullet/Bullet.h"

namespace game {

class LightningBulletFive : public Bullet {
public:
    GAME_COMPONENT(LightningBulletFive)

    static constexpr float kRiseSpeed = 4; // units per scaled second
    static constexpr int32_t kPulses = 100;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Co PulsesIE();
};

} // namespace game

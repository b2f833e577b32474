#pragma once
// Water 6's whirlpool: it spins on the swordsman and pulses `workTime` circles 0.15 s apart, each
// circle staying where it began.

#include "game/bullet/Bullet.h"

namespace game {

class WaterSixBullet : public Bullet {
public:
    GAME_COMPONENT(WaterSixBullet)

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Co PulsesIE();
};

} // namespace game

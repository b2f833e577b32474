#pragma once
// Blood breath 1 ("blood 1"). Double Beat: two surges of blood from the swordsman, a small one and a wider
// one, like a heartbeat.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class BloodBreathOne : public BreathBase {
public:
    GAME_BREATH(BloodBreathOne, "blood 1", "Prefab/Bullet/bloodBulletOne")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

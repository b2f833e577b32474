#pragma once
// Fire breath 1 ("fire 1"). Ember Steps: a bed of embers left burning on the road where the swordsman stood.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FireBreathOne : public BreathBase {
public:
    GAME_BREATH(FireBreathOne, "fire 1", "Prefab/Bullet/fireBulletOne")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

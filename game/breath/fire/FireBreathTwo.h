#pragma once
// Fire breath 2 ("fire 2"). Flame Fan: a fan of flame thrown straight up the road, flickering four times.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FireBreathTwo : public BreathBase {
public:
    GAME_BREATH(FireBreathTwo, "fire 2", "Prefab/Bullet/fireBulletTwo")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Fire breath 5 ("fire 5"). Bursting Sparks: sparks thrown one by one in a ring around the swordsman, each
// burning a moment.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FireBreathFive : public BreathBase {
public:
    GAME_BREATH(FireBreathFive, "fire 5", "Prefab/Bullet/fireBulletFive")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Fire breath 4 ("fire 4"). Falling Stars: fireballs fall on demons chosen at random around the swordsman.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FireBreathFour : public BreathBase {
public:
    GAME_BREATH(FireBreathFour, "fire 4", "Prefab/Bullet/fireBulletFour")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

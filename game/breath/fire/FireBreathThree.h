#pragma once
// Fire breath 3 ("fire 3"). Burning Wall: a low wall of fire across the road ahead that stands and burns.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FireBreathThree : public BreathBase {
public:
    GAME_BREATH(FireBreathThree, "fire 3", "Prefab/Bullet/fireBulletThree")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

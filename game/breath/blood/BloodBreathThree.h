#pragma once
// Blood breath 3 ("blood 3"). Crimson Fang: two bites of blood just ahead of the swordsman, deeper the more
// the demon bleeds.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class BloodBreathThree : public BreathBase {
public:
    GAME_BREATH(BloodBreathThree, "blood 3", "Prefab/Bullet/bloodBulletThree")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

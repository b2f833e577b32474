#pragma once
// Flower breath 1 ("flower 1"). Blossom Bed: a bed of blossoms opening up the road ahead and lasting for
// seconds.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FlowerBreathOne : public BreathBase {
public:
    GAME_BREATH(FlowerBreathOne, "flower 1", "Prefab/Bullet/flowerBulletOne")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Flower breath 5 ("flower 5"). Vine Whip: a vine lashed at the nearest demon and swept from one side to the
// other.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FlowerBreathFive : public BreathBase {
public:
    GAME_BREATH(FlowerBreathFive, "flower 5", "Prefab/Bullet/flowerBulletFive")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

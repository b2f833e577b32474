#pragma once
// Flower breath 4 ("flower 4"). Pollen Haze: puffs of pollen burst on many demons chosen at random around the
// swordsman.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FlowerBreathFour : public BreathBase {
public:
    GAME_BREATH(FlowerBreathFour, "flower 4", "Prefab/Bullet/flowerBulletFour")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

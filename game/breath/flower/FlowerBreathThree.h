#pragma once
// Flower breath 3 ("flower 3"). Sowing Seeds: seeds scattered around the swordsman sprout little flowers that
// last.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FlowerBreathThree : public BreathBase {
public:
    GAME_BREATH(FlowerBreathThree, "flower 3", "Prefab/Bullet/flowerBulletThree")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

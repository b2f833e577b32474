#pragma once
// Flower breath 2 ("flower 2"). Thorn Hedge: a ring of thorny hedge planted around the swordsman, lasting for
// seconds.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class FlowerBreathTwo : public BreathBase {
public:
    GAME_BREATH(FlowerBreathTwo, "flower 2", "Prefab/Bullet/flowerBulletTwo")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Blood breath 2 ("blood 2"). Rending Cross: two crossed cuts on the nearest demon close by, deeper the more
// it bleeds.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class BloodBreathTwo : public BreathBase {
public:
    GAME_BREATH(BloodBreathTwo, "blood 2", "Prefab/Bullet/bloodBulletTwo")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Blood breath 4 ("blood 4"). Blood Thorns: thorns of blood spring up under demons chosen at random close to
// the swordsman.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class BloodBreathFour : public BreathBase {
public:
    GAME_BREATH(BloodBreathFour, "blood 4", "Prefab/Bullet/bloodBulletFour")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

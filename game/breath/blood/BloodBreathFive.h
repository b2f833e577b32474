#pragma once
// Blood breath 5 ("blood 5"). Blood Moon: a thin ring of blood turning close around the swordsman.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class BloodBreathFive : public BreathBase {
public:
    GAME_BREATH(BloodBreathFive, "blood 5", "Prefab/Bullet/bloodBulletFive")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

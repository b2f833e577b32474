#pragma once
// Wind breath 5 ("wind 5"). Vacuum Ring: a ring of emptied air around the swordsman that hurls the demons on
// it outwards.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class WindBreathFive : public BreathBase {
public:
    GAME_BREATH(WindBreathFive, "wind 5", "Prefab/Bullet/windBulletFive")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Wind breath 2 ("wind 2"). Whirlwind: a spinning whirlwind that drifts slowly at the nearest demon.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class WindBreathTwo : public BreathBase {
public:
    GAME_BREATH(WindBreathTwo, "wind 2", "Prefab/Bullet/windBulletTwo")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Wind breath 1 ("wind 1"). Gale Blade: a thin blade of wind flying fast at the nearest demon, far away.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class WindBreathOne : public BreathBase {
public:
    GAME_BREATH(WindBreathOne, "wind 1", "Prefab/Bullet/windBulletOne")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

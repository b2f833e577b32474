#pragma once
// Wind breath 3 ("wind 3"). Sweeping Gust: a wall of wind as wide as the road sweeping up it, shoving the
// demons back.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class WindBreathThree : public BreathBase {
public:
    GAME_BREATH(WindBreathThree, "wind 3", "Prefab/Bullet/windBulletThree")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

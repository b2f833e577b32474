#pragma once
// Wind breath 4 ("wind 4"). Leaf Darts: a rapid spray of wind darts fanning out up the road.

#include "game/breath/BreathBase.h"
#include "game/bullet/Bullet.h"

namespace game {

class WindBreathFour : public BreathBase {
public:
    GAME_BREATH(WindBreathFour, "wind 4", "Prefab/Bullet/windBulletFour")

    HitEffects hits; // what each of its hits does beyond the damage, by level

    void InitData() override;
    void Work() override;
};

} // namespace game

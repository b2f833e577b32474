#pragma once
// Lightning breath 5 ("lightning 5"), rising charge: ball lightning that climbs the road, striking
// around itself as it goes.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathFive : public BreathBase {
public:
    GAME_BREATH(LightningBreathFive, "lightning 5", "Prefab/Bullet/lightningBulletFive")

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Lightning breath 7 ("lightning 7"), thunder fall: lightning shoots up ahead and comes down on a
// wide box there.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathSeven : public BreathBase {
public:
    GAME_BREATH(LightningBreathSeven, "lightning 7", "Prefab/Bullet/LightningBulletSeven")

    void InitData() override;
    void Work() override;
};

} // namespace game

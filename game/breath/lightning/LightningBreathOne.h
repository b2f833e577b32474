#pragma once
// Lightning breath 1 ("lightning 1"), sky pillar: a straight column of lightning from the player
// toward the side of the view with more room, up the road or, near the top of the view, down it.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathOne : public BreathBase {
public:
    GAME_BREATH(LightningBreathOne, "lightning 1", "Prefab/Bullet/lightningBulletOne")

    void InitData() override;
    void Work() override;
};

} // namespace game

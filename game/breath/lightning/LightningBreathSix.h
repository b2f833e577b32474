#pragma once
// Lightning breath 6 ("lightning 6"), thunder ring: a ring around the player that strikes only the
// demons standing on it.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathSix : public BreathBase {
public:
    GAME_BREATH(LightningBreathSix, "lightning 6", "Prefab/Bullet/lightningBulletSix")

    void InitData() override;
    void Work() override;
};

} // namespace game

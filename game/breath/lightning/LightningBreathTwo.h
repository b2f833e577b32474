#pragma once
// Lightning breath 2 ("lightning 2"), spark burst: a thunderclap one radius toward the nearest demon.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathTwo : public BreathBase {
public:
    GAME_BREATH(LightningBreathTwo, "lightning 2", "Prefab/Bullet/lightningBulletTwo")

    void InitData() override;
    void Work() override;
};

} // namespace game

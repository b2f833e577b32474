#pragma once
// Lightning breath 4 ("lightning 4"), quick edge: a long thin blade of lightning from the player
// toward the nearest demon.

#include "game/breath/BreathBase.h"

namespace game {

class LightningBreathFour : public BreathBase {
public:
    GAME_BREATH(LightningBreathFour, "lightning 4", "Prefab/Bullet/lightningBulletFour")

    void InitData() override;
    void Work() override;
};

} // namespace game

#pragma once
// Water breath 4 ("water 4"). Rain volleys: drops fall around the swordsman in volleys while the cloud
// follows them.

#include "game/breath/BreathBase.h"

namespace game {

class WaterBreathFour : public BreathBase {
public:
    GAME_BREATH(WaterBreathFour, "water 4", "Prefab/Bullet/waterFourBullet")

    void InitData() override;
    void Work() override;
};

} // namespace game

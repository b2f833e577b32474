#pragma once
// Beast breath 1 ("beast 1"), fang rush: a fang-like thrust straight up the road ahead.

#include "game/breath/BreathBase.h"

namespace game {

class BeastBreathOne : public BreathBase {
public:
    GAME_BREATH(BeastBreathOne, "beast 1", "Prefab/Bullet/beastBulletOne")

    void InitData() override;
    void Work() override;
};

} // namespace game

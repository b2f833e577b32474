#pragma once
// Beast breath 2 ("beast 2"), wild claws: a circle of claw marks around the player. Its numbers
// come from its level alone; the breath modifiers never scale them (its bullets still take the
// bullet damage modifiers).

#include "game/breath/BreathBase.h"

namespace game {

class BeastBreathTwo : public BreathBase {
public:
    GAME_BREATH(BeastBreathTwo, "beast 2", "Prefab/Bullet/beastBulletTwo")

    void InitData() override;
    void Work() override;
};

} // namespace game

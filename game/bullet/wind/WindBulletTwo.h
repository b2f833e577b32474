#pragma once
// Wind 2's whirlwind: a continuous circle (BulletNormal) that spins as it drifts. Its flight keeps
// the direction it was fired in, so the spin turns only its look, not its way.

#include "game/bullet/BulletNormal.h"

namespace game {

class WindBulletTwo : public BulletNormal {
public:
    GAME_COMPONENT(WindBulletTwo)

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 flight_{0, 1, 0};
};

} // namespace game

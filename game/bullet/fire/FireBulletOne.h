#pragma once
// Fire 1's bed of embers. Unlike other bullets it does not ride the road with the swordsman: it
// stays where it was laid, so a swordsman on the move leaves a trail of them burning behind. It
// scorches what stands in it about every fifth of a second until its lifetime ends.

#include "game/bullet/Bullet.h"

namespace game {

class FireBulletOne : public Bullet {
public:
    GAME_COMPONENT(FireBulletOne)

    static constexpr float kScorchSeconds = 0.2f; // scaled seconds between scorches

    void Start() override;
    void FixedUpdate() override;

private:
    float scorchTimer_ = 0;
};

} // namespace game

#pragma once
// Blood 1's double beat: two surges around the swordsman a quarter of a scaled second apart, the
// first at seven tenths of `radius`, the second at the full `radius`, each hitting once.

#include "game/bullet/Bullet.h"

namespace game {

class BloodBulletOne : public Bullet {
public:
    GAME_COMPONENT(BloodBulletOne)

    static constexpr float kFirstBeat = 0.7f;    // the first surge's share of the radius
    static constexpr float kBeatSeconds = 0.25f; // scaled seconds between the two

    void Start() override;

private:
    engine::Co BeatIE();
    void Surge(float r);
};

} // namespace game

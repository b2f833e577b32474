#pragma once
// Flower 5's vine whip: a box `width` wide and `length` long from the swordsman, swept across the
// front from one side of its aim to the other in kSteps strikes, one every kStepSeconds; the sprite
// turns with it. Created on the swordsman with its up direction toward the monster aimed at.

#include "game/bullet/Bullet.h"

namespace game {

class FlowerBulletFive : public Bullet {
public:
    GAME_COMPONENT(FlowerBulletFive)

    static constexpr int kSteps = 5;
    static constexpr float kSweepDegrees = 120; // from 60 degrees one side of the aim to 60 the other
    static constexpr float kStepSeconds = 0.05f;

    void Start() override;

private:
    engine::Co SweepIE();
};

} // namespace game

#pragma once
// Water 9's rising spray: seven drops in a zigzag column from the swordsman up to 4.5 units ahead,
// 0.1 scaled seconds apart, so the column stops growing while the game is paused.

#include "game/bullet/Bullet.h"
#include "game/bullet/water/WaterNineSingleBullet.h"

namespace game {

class WaterNineBullet : public Bullet {
public:
    GAME_COMPONENT(WaterNineBullet)

    engine::Ref<WaterNineSingleBullet> waterNineSingleBulletPrefab; // hidden child template of the drops
    engine::Vector3 startPos;                                       // the bullet's position at creation

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co ColumnIE();
};

} // namespace game

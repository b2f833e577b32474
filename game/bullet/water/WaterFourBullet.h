#pragma once
// Water 4's rain cloud: it stays on the swordsman and drops `bulletCount` drops at random spots
// within `radius`, `workTime` volleys 0.15 s apart (both from the template).

#include "game/bullet/Bullet.h"
#include "game/bullet/water/WaterFourSingleBullet.h"

namespace game {

class WaterFourBullet : public Bullet {
public:
    GAME_COMPONENT(WaterFourBullet)

    engine::Ref<WaterFourSingleBullet> waterFoutSingleBulletPrefab; // hidden child template of the drops

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co VolleysIE();
};

} // namespace game

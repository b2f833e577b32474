#pragma once
// The storm of lightning 3: `workTime` drops, one every 0.02 real seconds, each falling in a random
// direction between 0.75 and 1 `radius` from where the storm is at that moment. The drops are
// clones of a hidden child template and outlive the storm by their own lifetime.

#include "game/bullet/Bullet.h"
#include "game/bullet/lightning/LightningBulletThreeSingle.h"

namespace game {

class LightningBulletThree : public Bullet {
public:
    GAME_COMPONENT(LightningBulletThree)

    static constexpr float kDropRadius = 0.5f;
    static constexpr float kDropInterval = 0.02f; // real seconds

    engine::Ref<LightningBulletThreeSingle> bulletSinglePrefab; // hidden child, cloned per drop

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co DropsIE();
};

} // namespace game

#pragma once
// The data-driven bullet: the template chooses its shape, whether the shape is applied once or
// again about every 0.2 s, and how fast it flies along its up direction.

#include "game/bullet/Bullet.h"

namespace game {

class BulletNormal : public engine::ComponentT<BulletNormal, Bullet> {
public:
    GAME_COMPONENT(BulletNormal)

    enum class BulletShapeType : int32_t {
        Box = 0,
        Circle = 1,
        Dots = 2,
        RandomEnemiesPos = 3,
        Cone = 4,
        Ring = 5
    };
    enum class DamageTimeType : int32_t { SingleTime = 0, Continues = 1 };

    BulletShapeType thisBulletShapeType = BulletShapeType::Box;
    DamageTimeType thisDamageTimeType = DamageTimeType::SingleTime;
    float moveSpeed = 0; // world units per scaled second; 0 or less: no flight

    void DealDamage();

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float continuesTimer = 0;
};

} // namespace game

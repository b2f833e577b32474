/*
 * Turns the template's shape type into one of the base class's attacks, once from Start and, for
 * Continues, again from a timer in FixedUpdate. Flight is added after the base step's drift and
 * spin.
 */
#include "game/bullet/BulletNormal.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

GAME_REGISTER_COMPONENT(BulletNormal);

void BulletNormal::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("thisBulletShapeType", thisBulletShapeType);
    v.Field("thisDamageTimeType", thisDamageTimeType);
    v.Field("moveSpeed", moveSpeed);
}

void BulletNormal::Start() {
    Bullet::Start();
    DealDamage();
}

// Timed shapes start a new coroutine on each call, so under Continues a long one can overlap the
// next.
void BulletNormal::DealDamage() {
    engine::GameObject* go = gameObject();
    switch (thisBulletShapeType) {
    case BulletShapeType::Box:
        go->SetLocalScale(engine::Vector3(width, length, 1));
        BoxAttack();
        break;
    case BulletShapeType::Circle:
        go->SetLocalScale(engine::Vector3(radius, radius, radius));
        CircleAttack();
        break;
    case BulletShapeType::Dots:
        DotsAttack();
        break;
    case BulletShapeType::RandomEnemiesPos:
        AttackRandomEnemiesPos();
        break;
    case BulletShapeType::Cone:
        go->SetLocalScale(engine::Vector3(radius, radius, radius));
        ConeAttack();
        break;
    case BulletShapeType::Ring:
        RingAttack();
        break;
    }
}

void BulletNormal::FixedUpdate() {
    Bullet::FixedUpdate();
    const float dt = engine::Time::DeltaTime();
    if (thisDamageTimeType == DamageTimeType::Continues) {
        // A step of 0.02 s adds 0.1, so about ten steps make one strike. Resetting to 0 drops any
        // overshoot.
        continuesTimer += dt * 5;
        if (continuesTimer >= 1) {
            continuesTimer = 0;
            DealDamage();
        }
    }
    if (moveSpeed > 0) {
        engine::GameObject* go = gameObject();
        // Up is read each step, so a spinning bullet flies a curve.
        go->SetPosition(go->Position() + go->Up() * (dt * moveSpeed));
    }
}

} // namespace game

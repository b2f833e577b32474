#pragma once
// The base attack every character has beside its breaths: at a fixed rate it finds the nearest
// monster in reach and sends a sword slash towards it. Subclasses choose the slash.

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class Monster;
class SwordSlash;

class AttackController : public engine::ComponentT<AttackController> {
public:
    GAME_COMPONENT(AttackController)

    float attackSpeed = 1; // attacks per second
    engine::Ref<Monster> targetMonster;
    float attackRange = 1; // search radius
    int32_t attackDamage = 3;

    void FindMonster();
    virtual void Attack(engine::Vector3 dir);
    // One slash "Prefab/baseAttackBullet/<name>", 0.65 ahead along `dir` and facing it.
    SwordSlash* SpawnAttackBullet(engine::Vector3 dir, std::string_view _string);

    float AttackTimer() const { return attackTimer; }

    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float attackTimer = 0;
    std::string slashKey_; // reused, so that a slash's key costs no allocation
};

} // namespace game

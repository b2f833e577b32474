#pragma once
// The base of every damage object of the player's side. A creator clones a bullet template, fills
// in damage and sizes, and the bullet's creation step applies the run's damage modifiers and starts
// its attack shapes. Shape ticks wait real seconds (they run on through a pause); lifetimes wait
// scaled seconds.

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/RunStats.h"

#include <cstdint>
#include <vector>

namespace game {

class Monster;
class Bullet;

// What a hit does beyond its damage, for the families that trade on it: stacks of the three lasting
// kinds, a shove, and damage that grows with the bleeding the monster already carries. A breath sets
// its own by level and hands them to each bullet it fires; a bullet passes them to its children.
struct HitEffects {
    int32_t burn = 0;        // burn stacks put on every monster hit
    int32_t bleed = 0;       // bleed stacks put on every monster hit
    int32_t pollen = 0;      // pollen stacks put on every monster hit
    float knockBack = 0;     // world units a hit shoves the monster away from the player (in place of
                             // the usual short push)
    float bleedDmgBonus = 0; // damage fraction added per bleed stack the monster carries when hit,
                             // counting at most kBleedStacksCounted of them
    static constexpr int32_t kBleedStacksCounted = 20;

    bool Any() const { return burn > 0 || bleed > 0 || pollen > 0 || knockBack > 0 || bleedDmgBonus > 0; }
    // Hands these to a bullet just fired (nothing without one).
    void ApplyTo(Bullet* bullet) const;
};

class Bullet : public engine::ComponentT<Bullet> {
public:
    GAME_COMPONENT(Bullet)

    float radius = 1;           // circle, ring and cone radius; dots' distance; random-target search radius
    int32_t dmg = 1;            // damage per hit
    int32_t workTime = 1;       // ticks of a timed shape, or number of dots
    int32_t bulletCount = 1;    // child bullets per volley, for kinds that throw volleys
    float width = 1;            // box extent across the up direction
    float length = 1;           // box extent along the up direction
    float lastTime = 0.5f;      // scaled seconds from the creation step to destruction
    float ringWidth = 1;        // ring thickness, inward from radius
    int32_t targetCount = 5;    // monsters chosen by AttackRandomEnemiesPos
    float dotsAngleMin = 0;     // half-turns
    float dotsAngleMax = 2;     // half-turns
    float intervalTime = 0.02f; // real seconds before each dot
    BreathType thisBreathType = BreathType::Water; // whose damage bonus applies
    engine::Ref<Bullet> childBulletPrefab;         // hidden child, cloned per dot or target
    float rotateSpeed = 0;                         // degrees per fixed step
    HitEffects hitEffects;                         // what a hit does beyond its damage; none for most bullets
    // The run's damage row this bullet's hits count for (RunStats): the breath or attack that
    // cloned it, inherited by its children. Runtime only.
    int16_t statSource = RunStats::kUnknown;

    // Takes the source of the breath or attack cloning it, if one is firing.
    void Awake() override;
    // Creation handler: subclasses run this first, then start their shapes.
    void Start() override;
    // Fixed-step handler: drift with the road and spin.
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void FixData();
    // The fraction added to damage by the run's modifiers for this bullet's breath type (before
    // the low-life bonus).
    float DamageBonusFraction() const;

    void CircleAttack();
    void CircleAttack(engine::Vector3 pos);
    engine::Co CircleAttackIE(engine::Vector3 pos);
    void RingAttack();
    void RingAttack(engine::Vector3 pos, float raidusA, float _ringWidth);
    void BoxAttack();
    void BoxAttack(engine::Vector3 pos, engine::Vector2 size, float angle);
    engine::Co BoxAttackIE(engine::Vector2 size, float angle);
    engine::Co DotsAttackIE();
    void DotsAttack();
    void AttackRandomEnemiesPos();
    engine::Co ConeAttackIE();
    void ConeAttack();

protected:
    void HitAll(const std::vector<Monster*>& monsters) const;
    // One hit with its hitEffects.
    void HitWithEffects(Monster& m) const;
    // A shown clone of the hidden child template at `pos`, carrying this bullet's damage.
    Bullet* SpawnChild(engine::Vector3 pos, engine::Vector3 up) const;
    // A shown clone of `tpl` at `pos` (turned to `up` unless that is zero) with damage `dmg`,
    // counting for this bullet's source; nullptr without a template.
    Bullet* SpawnCopy(const Bullet* tpl, engine::Vector3 pos, engine::Vector3 up, int32_t dmg) const;
};

} // namespace game

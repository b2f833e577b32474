#pragma once
// The base of every breath: the player's automatic skills. A breath is idle until the run's upgrade
// register gives its key a level; then its timer fills at its speed every fixed step, and when it is
// full (and, for a breath that needs a target, a monster is within its radius) Work() fires its
// bullets and the timer starts again.
//
// A subclass overrides InitData() and Work():
//   void InitData() override { BreathBase::InitData(); breathName = "..."; dmg = ...; FixData(); }
//   void Work() override { BreathBase::Work(); /* clone, place and fill in bullets */ }
// InitData() recomputes the numbers from `level`; the base version first puts back the designer's
// numbers, so a value that the subclass does not recompute is scaled from its designer value at
// every refresh and never compounds.

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/UpgradeDataSO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class Bullet;
class Monster;
class BreathContainer;
class Prefab;

class BreathBase : public engine::Component {
public:
    GAME_COMPONENT(BreathBase)

    std::string breathName; // key in the run's upgrade register ("water 1", "lightning 3", ...)
    float timer = 0;        // cycle progress; fires at 1
    float speed = 0;        // cycles per scaled second
    float radius = 0;       // target search radius, handed to bullets
    int32_t dmg = 0;
    int32_t level = 0; // 0: not learned
    bool needTarget = false;
    engine::Ref<Monster> targetMonster; // the last search's result; aimed breaths fire at it
    float width = 0;
    float length = 0;
    int32_t workTime = 1;
    float ringWidth = 0;
    int32_t targetCount = 0;
    engine::Ref<BreathContainer> breathContainer;       // the breath's HUD cell, once it has a level
    std::shared_ptr<const UpgradeDataSO> upgradeDataSO; // its thisBreathType selects the modifiers

    // level from the upgrade register, then InitData().
    void Refresh();
    // Recomputes the numbers; the base version puts back the designer's numbers and shows the HUD cell.
    virtual void InitData();
    // Scales dmg, speed, radius, width and length by the run modifiers of the breath's type.
    void FixData();
    // Fires; the base version rolls the fast cooldown and counts the use for the flask relic.
    virtual void Work();

    // The cycle's rules, as plain functions of their inputs, for tests and benchmarks.
    // The timer's gain in one step.
    static float TimerStep(float dt, float speed, bool demonMarks, float additionalAttackSpeed);
    // (1 + f) × dmg in 32-bit float, rounded half to even.
    static int32_t ScaledDamage(int32_t dmg, float f);

    // The unit vector from the breath to its target, zero when they are 0.00001 or less apart or
    // when the target is gone.
    engine::Vector3 DirectionToTarget() const;
    // The monster of the last search still exists (it may have died since).
    bool TargetExists() const;
    engine::Vector3 Position() const;

    void Awake() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The numbers a refresh starts from: the values of the scene or template.
    struct Numbers {
        float speed = 0, radius = 0, width = 0, length = 0, ringWidth = 0;
        int32_t dmg = 0, workTime = 1, targetCount = 0;
    };
    // A clone of a bullet template placed at `pos`; nullptr when the template is missing.
    static Bullet* CloneBullet(Prefab& prefab, engine::Vector3 pos);
    // The level as a float, for the per-level formulas.
    float L() const { return static_cast<float>(level); }

    Numbers designerNumbers_;
    bool designerNumbersKept_ = false;
    bool fastCooldown_ = false; // set by the base Work() for this cycle

private:
    void ShowHudCell();
};

} // namespace game

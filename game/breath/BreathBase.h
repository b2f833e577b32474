#pragma once
// The base of every breath: the player's automatic skills. A breath is idle until the run's upgrade
// register gives its key a level; then its timer fills at its speed every fixed step, and when it is
// full (and, for a breath that needs a target, a monster is within its radius) Work() fires its
// bullets and the timer starts again.
//
// A hand-written breath names its record key and its bullet template once, in its class, and
// overrides InitData() and Work():
//   class WaterBreathEight : public BreathBase {
//   public:
//       GAME_BREATH(WaterBreathEight, "water 8", "Prefab/Bullet/waterEightBullet")
//       void InitData() override;  // BreathBase::InitData(); dmg = 2 * level + 3; ...; FixData();
//       void Work() override;      // Fire({.aim = Shot::Aim::Target, .ahead = radius * 0.5f},
//                                  //      Copy::Dmg | Copy::Radius);
//   };
// The key is the breath's name in the upgrade register and the record it loads when the scene gives
// none, so the scene's breath holder only names the class. The family's table (BreathFamily.h) lists
// the class; the content check refuses a holder or record that disagrees with it.
// InitData() recomputes the numbers from `level`; the base version first puts back the designer's
// numbers, so a value that the subclass does not recompute is scaled from its designer value at
// every refresh and never compounds.

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/RunStats.h"

#include "game/util/Prefabs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class Bullet;
class Monster;
class BreathContainer;
struct BreathFamily;

// The record key and the bullet template of a hand-written breath, in its class (see above).
#define GAME_BREATH(T, key, bulletKey)                                                                       \
    GAME_COMPONENT(T)                                                                                        \
    static constexpr std::string_view kKey = key;                                                            \
    static constexpr std::string_view kBulletKey = bulletKey;                                                \
    std::string_view RecordKey() const override {                                                            \
        return kKey;                                                                                         \
    }                                                                                                        \
    std::string_view BulletKey() const override {                                                            \
        return kBulletKey;                                                                                   \
    }                                                                                                        \
    ::game::Prefab& BulletPrefab() const override {                                                          \
        static ::game::Prefab prefab{kBulletKey};                                                            \
        return prefab;                                                                                       \
    }

class BreathBase : public engine::Component {
public:
    GAME_COMPONENT(BreathBase)

    std::string breathName; // key in the run's upgrade register ("water 1", ...); a keyed class's own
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

    // The key of the class's record and its bullet template (GAME_BREATH); empty for a breath made of
    // designer data, whose scene gives its breathName and record.
    virtual std::string_view RecordKey() const { return {}; }
    virtual std::string_view BulletKey() const { return {}; }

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

    // The numbers a refresh starts from, and what it makes of them.
    struct Numbers {
        float speed = 0, radius = 0, width = 0, length = 0, ringWidth = 0;
        int32_t dmg = 0, workTime = 1, targetCount = 0;
    };
    Numbers CurrentNumbers() const {
        return {speed, radius, width, length, ringWidth, dmg, workTime, targetCount};
    }
    // The numbers this breath would have at `level` under the run's current modifiers, from its own
    // InitData() run on a copy that shows no HUD cell: what an offer of the next level shows.
    Numbers NumbersAt(int32_t level) const;

protected:
    // The numbers a breath hands to its bullet, an explicit list per breath.
    enum Copy : uint8_t {
        Dmg = 1 << 0,
        Radius = 1 << 1,
        Width = 1 << 2,
        Length = 1 << 3,
        WorkTime = 1 << 4,
        RingWidth = 1 << 5,
        TargetCount = 1 << 6,
    };
    // Where Fire() puts its one bullet: `ahead` world units from the breath along a direction d,
    // straight up the road, toward the monster of the last search, or one given by the breath.
    struct Shot {
        enum class Aim : uint8_t { Up, Target, Given };
        enum class Turn : uint8_t { Keep, Upright, AlongAim }; // the bullet's rotation
        Aim aim = Aim::Up;
        float ahead = 0;
        Turn turn = Turn::Keep;       // AlongAim: its up direction becomes d (unless d is zero)
        engine::Vector3 dir{0, 1, 0}; // d for Aim::Given
    };
    // The firing that most breaths are: an aimed shot whose monster has gone since the search fires
    // nothing; otherwise the base Work() (fast cooldown, flask count), then one clone of the class's
    // bullet template placed as `shot` says, with `copy`'s numbers handed over. nullptr when nothing
    // was fired.
    Bullet* Fire(const Shot& shot, uint8_t copy);
    virtual Prefab& BulletPrefab() const;

    // The level as a float, for the per-level formulas.
    float L() const { return static_cast<float>(level); }

    const BreathFamily* family_ = nullptr; // of the record's type, found at the first refresh
    Numbers designerNumbers_;              // the values of the scene or template
    bool designerNumbersKept_ = false;
    bool fastCooldown_ = false; // set by the base Work() for this cycle
    int16_t statSource_ = 0;    // the run's damage row of this breath (RunStats), claimed at the first shot
    bool preview_ = false;      // a copy made by NumbersAt(): numbers only

private:
    void ShowHudCell();
    void TakeClassKey();
};

} // namespace game

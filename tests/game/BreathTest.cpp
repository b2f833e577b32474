// The breath framework: the cycle's timing, the target search, the scaling by run modifiers, the
// data-driven breath, and refreshes that never compound.

#include "BreathTestSupport.h"

#include "engine/GameObject.h"
#include "game/breath/BreathFamily.h"
#include "game/breath/BreathNormal.h"
#include "game/breath/water/WaterBreathEight.h"
#include "game/bullet/Bullet.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;
using namespace game;

namespace {

// A breath that records the fixed step of every firing.
class CountingBreath : public BreathBase {
public:
    GAME_COMPONENT(CountingBreath)
    std::vector<int> firedAt;
    int step = 0;
    // The step is counted before the base update, so a firing made inside that update is recorded
    // under the step that caused it, with the first step as 1.
    void FixedUpdate() override {
        ++step;
        BreathBase::FixedUpdate();
    }
    void Work() override {
        BreathBase::Work();
        firedAt.push_back(step);
    }
};

struct BreathTest : ::testing::Test {
    BreathTestWorld w;

    // The lambda may capture the arguments by reference because AddBreath calls it before
    // returning and does not keep it.
    CountingBreath* Counting(float speed, bool needTarget = false, float radius = 0) {
        return w.AddBreath<CountingBreath>("water 1", 1, [&](CountingBreath& b) {
            b.speed = speed;
            b.needTarget = needTarget;
            b.radius = radius;
        });
    }
};

} // namespace

TEST_F(BreathTest, TimerFillsAtItsSpeedAndFasterUnderDemonMarksAndAttackSpeed) {
    // Speed 0.4 fills 0.008 per step: the first firing comes at the step the timer reaches 1.
    struct Case {
        bool marks;
        float attackSpeed;
        int firstStep;
    };
    // The plain case needs 1 / 0.008 = 125 steps. With demon marks, 25 steps means about 0.04 per
    // step, five times as fast. Attack speed 0.5 on top fits 0.06 per step: 1 / 0.06 is 16.7, so
    // the timer is first full at step 17.
    for (const Case c : {Case{false, 0, 125}, Case{true, 0, 25}, Case{true, 0.5f, 17}}) {
        // A fresh world for each case hides the fixture's, so no modifier or timer progress
        // carries over from the case before.
        BreathTestWorld w;
        auto* b = w.AddBreath<CountingBreath>("water 1", 1, [](CountingBreath& b) { b.speed = 0.4f; });
        // Set after AddBreath has already refreshed the breath, yet expected to count from the
        // first step: the timer must not depend on another Refresh to see them.
        w.Temp().demonMarks = c.marks;
        w.Temp().additionalAttackSpeed = c.attackSpeed;
        w.runner.RunFrames(3 * c.firstStep);
        ASSERT_GE(b->firedAt.size(), 3u) << c.firstStep;
        EXPECT_EQ(b->firedAt[0], c.firstStep);
        // Leftover progress is dropped, so every cycle takes the same number of steps.
        EXPECT_EQ(b->firedAt[1], 2 * c.firstStep);
    }
}

TEST_F(BreathTest, AFastCooldownRestartsTheTimerAtFourFifths) {
    CountingBreath* b = Counting(0.4f);
    // A chance of 1 makes the fast cooldown certain, so the test needs no random seed.
    w.Temp().fastCDChance = 1;
    w.runner.RunFrames(125);
    ASSERT_EQ(b->firedAt.size(), 1u);
    EXPECT_FLOAT_EQ(b->timer, 0.8f);
    // From 0.8 the timer has 0.2 to fill, which is 25 steps at 0.008. Thirty frames cover that one
    // firing but not a second, which would need 50.
    w.runner.RunFrames(30);
    ASSERT_EQ(b->firedAt.size(), 2u);
    EXPECT_EQ(b->firedAt[1] - b->firedAt[0], 25); // a fifth of the usual 125 steps
}

TEST_F(BreathTest, AnAimedBreathWaitsFullForAMonsterStrictlyInsideItsRadius) {
    CountingBreath* b = Counting(1, true, 2);
    auto m = w.MakeMonster(Vector3(2, 0, 0)); // exactly at the radius
    // Speed 1 fills 0.02 per step, so the timer is full after about 50 steps and the remaining
    // ones are spent waiting for a target.
    w.runner.RunFrames(80);
    EXPECT_TRUE(b->firedAt.empty());
    EXPECT_GE(b->timer, 1);
    m->gameObject()->SetPosition(Vector3(1.9f, 0, 0));
    // One step is enough, since the full timer was kept through the wait and only the target was
    // lacking.
    w.runner.RunFrames(1);
    ASSERT_EQ(b->firedAt.size(), 1u);
    EXPECT_EQ(b->targetMonster.Get(), m.Get());
    // The wait builds up no stock of firings: however long the timer stood full, the next cycle
    // starts from nothing.
    EXPECT_EQ(b->timer, 0);
}

TEST_F(BreathTest, AnIdleBreathNeitherFillsNorFires) {
    // At speed 5 an active breath would fill 0.1 per step and fire about ten times in the 100
    // frames, so silence here comes from level 0 and not from too short a run.
    CountingBreath* b = w.AddBreath<CountingBreath>("water 2", 0, [](CountingBreath& b) { b.speed = 5; });
    w.runner.RunFrames(100);
    EXPECT_EQ(b->level, 0);
    EXPECT_EQ(b->timer, 0);
    EXPECT_TRUE(b->firedAt.empty());
}

// Halves go to the even neighbour: 5.5 becomes 6 and 13.5 becomes 14, but 4.5 becomes 4. A bonus
// of 0 leaves the damage as it was.
TEST(BreathNumbers, DamageIsScaledInFloatAndRoundedHalfToEven) {
    struct Case {
        int dmg;
        float f;
        int expected;
    };
    // 15 × 1.1 is 16.5 in 32-bit float (17 had it been computed in double).
    for (const Case c :
         {Case{5, 0.1f, 6}, Case{9, 0.5f, 14}, Case{3, 0.5f, 4}, Case{15, 0.1f, 16}, Case{7, 0, 7}})
        EXPECT_EQ(BreathBase::ScaledDamage(c.dmg, c.f), c.expected) << c.dmg << " x " << c.f;
}

TEST_F(BreathTest, WaterBreathsTakeNoPartOfTheAllBreathRange) {
    w.Temp().allBreathAdditionalRange = 0.2f;
    auto normal = [&](const char* key) {
        return w.AddBreath<BreathNormal>(key, 1, [](BreathNormal& b) { b.radiusFix = 1; });
    };
    BreathNormal* lightning = normal("lightning 1");
    BreathNormal* water = normal("water 2");
    EXPECT_FLOAT_EQ(lightning->radius, 1.2f);
    EXPECT_FLOAT_EQ(water->radius, 1);
    // The water range is a water breath's own, and the echo drum widens every radius.
    w.Temp().waterBreathAdditionalRange = 0.5f;
    w.Temp().circleShapeAdditionalRange = 0.15f;
    // The ranges multiply: 1 x 1.5 x 1.15 = 1.725, where adding them would give 1.65. The 0.2 for
    // all breaths is still set and still has no part in it.
    water->Refresh();
    EXPECT_FLOAT_EQ(water->radius, 1.5f * 1.15f);
}

TEST_F(BreathTest, NormalBreathTicksAndTargetsFollowTheLevel) {
    struct Case {
        int workTimeFix, targetCountFix, level, workTime, targetCount;
    };
    // A fix of 1 follows a different rule from a larger one. workTimeFix 1 stays at 1 on all three
    // levels, while 3 becomes 5 at level 2. targetCountFix 5 gains two per level (5, 7, 9), while
    // 1 is still 1 at level 2 and becomes 2 at level 3.
    for (const Case c : {Case{1, 5, 1, 1, 5}, Case{1, 5, 2, 1, 7}, Case{1, 5, 3, 1, 9}, Case{3, 1, 1, 3, 1},
                         Case{3, 1, 2, 5, 1}, Case{1, 1, 3, 1, 2}}) {
        BreathTestWorld w;
        auto* b = w.AddBreath<BreathNormal>("lightning 1", c.level, [&](BreathNormal& b) {
            b.workTimeFix = c.workTimeFix;
            b.targetCountFix = c.targetCountFix;
        });
        EXPECT_EQ(b->workTime, c.workTime) << c.workTimeFix << " at " << c.level;
        EXPECT_EQ(b->targetCount, c.targetCount) << c.targetCountFix << " at " << c.level;
        EXPECT_EQ(b->dmg, c.level + 1);
    }
}

TEST_F(BreathTest, NormalBreathPlacesItsBulletTowardItsTarget) {
    auto* b = w.AddBreath<BreathNormal>("beast 1", 1, [](BreathNormal& b) {
        b.bulletName = "normalCircle";
        b.needTarget = true;
        b.speedFix = 1;
        b.radiusFix = 3;
        b.lengthFix = 2;
        b.thisOffsetType = BreathNormal::OffsetType::HalfLength;
    });
    // HalfLength derives the offset from lengthFix: 2 / 2 = 1.
    EXPECT_FLOAT_EQ(b->offset, 1);
    w.MakeMonster(Vector3(2, 0, 0));
    // Speed 1 needs about 50 steps to fill, so 52 frames give one firing with a little to spare
    // and stop well before a second at about 100.
    w.runner.RunFrames(52);
    std::vector<Bullet*> bullets;
    // Only root objects are searched, so the bullet must stand free in the world; one parented
    // under the breath would be missed and fail the count below.
    for (engine::GameObject* root : w.world.RootObjects())
        if (Bullet* bullet = root->GetComponent<Bullet>(); bullet && root->IsAlive())
            bullets.push_back(bullet);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(bullets[0]->gameObject()->Position().x, 1, 0.05f); // half a length toward the monster
    // The bullet's up axis is its forward direction. The monster lies along +x, so up has to point
    // there as well.
    EXPECT_NEAR(bullets[0]->gameObject()->Up().x, 1, 1e-4f);
    EXPECT_EQ(bullets[0]->dmg, 2);
}

TEST_F(BreathTest, ControllerKnowsTheActiveBreathsAndTheirLevels) {
    w.AddBreath<CountingBreath>("water 1", 3);
    w.AddBreath<CountingBreath>("water 2", 0);
    w.AddBreath<CountingBreath>("water 3", 1);
    const BreathController& bc = *w.controller;
    EXPECT_EQ(bc.ActiveBreathCount(), 2);
    ASSERT_EQ(bc.ActiveBreathList().size(), 2u);
    // Index 1 is water 3, not water 2: the idle breath is left out of the list and the others keep
    // the order they were added in.
    EXPECT_EQ(bc.ActiveBreathList()[1]->breathName, "water 3");
    EXPECT_EQ(bc.GetUpgradeLevel(w.Record("water 1").get()), 3);
    EXPECT_EQ(bc.GetUpgradeLevel(w.Record("water 2").get()), 0);
    // No breath of this name was added to the holder, and the lookup answers 0, the same as for an
    // idle one.
    EXPECT_EQ(bc.GetUpgradeLevel(w.Record("water 9").get()), 0);
}

TEST(BreathHome, AKeyedBreathAnswersToItsOwnKeyAndFindsItsRecordWhateverTheHolderSays) {
    // The breath holder names only the class; a holder that names another key is overruled (and
    // refused by the content check), so a breath can never follow another breath's level.
    BreathTestWorld w;
    w.upgrades->Preset({{"water 8", 3}, {"water 1", 5}});
    engine::GameObject* group = w.world.CreateGameObject("group", w.controller->gameObject());
    group->SetActive(false); // the breaths wake once their fields are set, as a scene's do
    auto* bare = w.world.CreateGameObject("bare", group)->AddComponent<WaterBreathEight>();
    auto* misnamed = w.world.CreateGameObject("misnamed", group)->AddComponent<WaterBreathEight>();
    misnamed->breathName = "water 1";
    group->SetActive(true);
    for (WaterBreathEight* b : {bare, misnamed}) {
        EXPECT_EQ(b->breathName, "water 8");
        ASSERT_TRUE(b->upgradeDataSO);
        EXPECT_EQ(b->upgradeDataSO->name, "water 8");
        EXPECT_EQ(b->level, 3);
    }
    // Every breath of every family's table has its record under its class's key, of the family's type.
    for (const BreathFamily* f : BreathFamilies())
        for (const BreathEntry& e : f->breaths) {
            auto record = w.Record(std::string(e.key));
            ASSERT_TRUE(record) << e.key;
            EXPECT_EQ(record->thisBreathType, f->type) << e.key;
            EXPECT_EQ(FamilyOfBreath(e.key), f) << e.key;
        }
}

// The ten water breaths: their numbers by level, where they put their bullets and what the bullets
// do, and refreshes that leave every number as it was.

#include "BreathTestWorld.h"

#include "engine/GameObject.h"
#include "game/breath/water/WaterBreathEight.h"
#include "game/breath/water/WaterBreathFive.h"
#include "game/breath/water/WaterBreathFour.h"
#include "game/breath/water/WaterBreathNine.h"
#include "game/breath/water/WaterBreathOne.h"
#include "game/breath/water/WaterBreathSeven.h"
#include "game/breath/water/WaterBreathSix.h"
#include "game/breath/water/WaterBreathTen.h"
#include "game/breath/water/WaterBreathThree.h"
#include "game/breath/water/WaterBreathTwo.h"
#include "game/bullet/water/WaterEightBullet.h"
#include "game/bullet/water/WaterFiveBullet.h"
#include "game/bullet/water/WaterFourSingleBullet.h"
#include "game/bullet/water/WaterNineSingleBullet.h"
#include "game/bullet/water/WaterOneBullet.h"
#include "game/bullet/water/WaterSixBullet.h"
#include "game/bullet/water/WaterTenBullet.h"
#include "game/bullet/water/WaterThreeBullet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

using AddFn = BreathBase* (*)(BreathTestWorld&, int level);
// The key comes from B itself, so one template covers the ten breaths, and each instantiation
// decays to the plain AddFn pointer that the table holds. B must have a static kKey, which is what
// the Keyed structs below add.
template <class B>
BreathBase* Add(BreathTestWorld& w, int level) {
    return w.AddBreath<B>(B::kKey, level);
}

// Erases the concrete class: a test can loop over breaths or pick one by index and still build the
// right type in its own world.
struct Kind {
    const char* key;
    AddFn add;
};

} // namespace

// Each class's key, for the table below.
#define WATER_KEY(Class, key)                                                                                \
    struct Class##Keyed : Class {                                                                            \
        static constexpr const char* kKey = key;                                                             \
    };
// Each use derives a struct that adds nothing but the constant, so the breath behaves as its base
// does. The component created in the tests is therefore the Keyed type, handled through
// BreathBase.
WATER_KEY(WaterBreathOne, "water 1")
WATER_KEY(WaterBreathTwo, "water 2")
WATER_KEY(WaterBreathThree, "water 3")
WATER_KEY(WaterBreathFour, "water 4")
WATER_KEY(WaterBreathFive, "water 5")
WATER_KEY(WaterBreathSix, "water 6")
WATER_KEY(WaterBreathSeven, "water 7")
WATER_KEY(WaterBreathEight, "water 8")
WATER_KEY(WaterBreathNine, "water 9")
WATER_KEY(WaterBreathTen, "water 10")
#undef WATER_KEY

namespace {

// The order matters: index k holds water k + 1. The tests below pick breaths by bare index
// (kKinds[4] is water 5), and the numbers test pairs this table with its rows by position, so add
// new entries at the end.
const std::array<Kind, 10> kKinds{{
    {"water 1", &Add<WaterBreathOneKeyed>},
    {"water 2", &Add<WaterBreathTwoKeyed>},
    {"water 3", &Add<WaterBreathThreeKeyed>},
    {"water 4", &Add<WaterBreathFourKeyed>},
    {"water 5", &Add<WaterBreathFiveKeyed>},
    {"water 6", &Add<WaterBreathSixKeyed>},
    {"water 7", &Add<WaterBreathSevenKeyed>},
    {"water 8", &Add<WaterBreathEightKeyed>},
    {"water 9", &Add<WaterBreathNineKeyed>},
    {"water 10", &Add<WaterBreathTenKeyed>},
}};

// Filled by position both in Of and in the expected rows, so a field moved or inserted here must
// move in those lists too. Several neighbours share a type, and a swap would still compile.
struct Numbers {
    int dmg;
    float speed, radius, width, length;
    int workTime;
    bool needTarget;
};

// Copies the values, so a snapshot taken before a refresh stays as it was while the breath
// changes.
Numbers Of(const BreathBase& b) {
    return {b.dmg, b.speed, b.radius, b.width, b.length, b.workTime, b.needTarget};
}

// Floats get a tolerance because scaled values such as 0.105 are not exact in binary. The checks
// are EXPECT, so one run reports each number that differs; `what` tells which breath and level it
// belongs to.
void ExpectNumbers(const Numbers& got, const Numbers& want, const std::string& what) {
    EXPECT_EQ(got.dmg, want.dmg) << what;
    EXPECT_NEAR(got.speed, want.speed, 1e-5f) << what;
    EXPECT_NEAR(got.radius, want.radius, 1e-5f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-5f) << what;
    EXPECT_NEAR(got.length, want.length, 1e-5f) << what;
    EXPECT_EQ(got.workTime, want.workTime) << what;
    EXPECT_EQ(got.needTarget, want.needTarget) << what;
}

// Looks at scene roots only: a component on a child object is not found. The result keeps the
// order of RootObjects, which the water 9 test relies on when it matches drops to their places in
// the column.
template <class T>
std::vector<T*> Live(engine::World& world) {
    std::vector<T*> out;
    for (engine::GameObject* root : world.RootObjects())
        if (T* t = root->GetComponent<T>(); t && root->IsAlive() && root->ActiveSelf()) out.push_back(t);
    return out;
}

// Fills the breath's timer so that it fires at the next step.
void Ready(BreathBase* b) {
    // 1 is a full timer; the aimed-breath test reads a timer still at 1 or more as a breath that
    // is waiting to fire.
    b->timer = 1;
}

} // namespace

TEST(WaterBreathNumbers, EveryBreathAtLevelsOneTwoAndEight) {
    // dmg, speed, radius, width, length, workTime, needTarget, without modifiers.
    struct Row {
        const char* key;
        // Same order as `levels` below; the loop uses one index for both.
        Numbers at[3]; // levels 1, 2, 8
    };
    // Each value grows by a fixed step per level, so the level 8 column is level 1 plus seven
    // steps. For water 1, damage is 5 + 7 * 2 = 19 and radius 1.2 + 7 * 0.2 = 2.6.
    const Row rows[] = {
        {"water 1",
         {{5, 0.4f, 1.2f, 0, 0, 1, false},
          {7, 0.5f, 1.4f, 0, 0, 1, false},
          {19, 1.1f, 2.6f, 0, 0, 1, false}}},
        {"water 2",
         {{3, 0.4f, 0.95f, 0, 0, 1, false},
          {4, 0.5f, 1.1f, 0, 0, 1, false},
          {10, 1.1f, 2.0f, 0, 0, 1, false}}},
        {"water 3",
         {{5, 0.105f, 0.5f, 0, 0, 1, false},
          {7, 0.14f, 0.5f, 0, 0, 1, false},
          {19, 0.35f, 0.5f, 0, 0, 1, false}}},
        {"water 4",
         {{5, 0.4f, 1.2f, 0, 0, 1, false},
          {7, 0.5f, 1.4f, 0, 0, 1, false},
          {19, 1.1f, 2.6f, 0, 0, 1, false}}},
        {"water 5",
         {{8, 0.09f, 3, 0.15f, 3, 1, true},
          {11, 0.12f, 3, 0.15f, 3, 1, true},
          {29, 0.3f, 3, 0.15f, 3, 1, true}}},
        {"water 6",
         {{3, 0.3f, 1.2f, 0, 0, 4, false},
          {4, 0.4f, 1.4f, 0, 0, 4, false},
          {10, 1.0f, 2.6f, 0, 0, 4, false}}},
        {"water 7",
         {{15, 0.2f, 0, 0.5f, 1.0f, 1, false},
          {21, 0.28f, 0, 0.7f, 1.4f, 1, false},
          {57, 0.76f, 0, 1.9f, 3.8f, 1, false}}},
        {"water 8",
         {{5, 0.5f, 1.2f, 0, 0, 1, true}, {7, 0.7f, 1.4f, 0, 0, 1, true}, {19, 1.9f, 2.6f, 0, 0, 1, true}}},
        {"water 9",
         {{5, 0.15f, 0, 0, 0, 1, false}, {7, 0.2f, 0, 0, 0, 1, false}, {19, 0.5f, 0, 0, 0, 1, false}}},
        {"water 10",
         {{15, 0.3f, 1.05f, 0, 0, 1, true},
          {20, 0.4f, 1.4f, 0, 0, 1, true},
          {50, 1.0f, 3.5f, 0, 0, 1, true}}},
    };
    const int levels[] = {1, 2, 8};
    for (size_t k = 0; k < kKinds.size(); ++k)
        for (int i = 0; i < 3; ++i) {
            // A new world for each case, so no breath or modifier from an earlier one can affect
            // the numbers.
            BreathTestWorld w;
            BreathBase* b = kKinds[k].add(w, levels[i]);
            // Also catches the two tables drifting out of step, before the numbers are compared
            // against the wrong row.
            EXPECT_EQ(b->breathName, rows[k].key);
            ExpectNumbers(Of(*b), rows[k].at[i],
                          std::string(rows[k].key) + " at level " + std::to_string(levels[i]));
        }
}

// Guards against a refresh that multiplies the current value instead of starting again from the
// base: with non-zero modifiers, such a breath would grow at each call.
TEST(WaterBreathNumbers, TenRefreshesInARowChangeNothing) {
    BreathTestWorld w;
    TempDataManager& tm = w.Temp();
    tm.waterBreathAdditionalDmg = 0.3f;
    tm.waterBreathAddtionalSpeed = 0.2f;
    tm.waterBreathAdditionalRange = 0.3f;
    tm.allBreathAdditionalSpeed = 0.1f;
    tm.circleShapeAdditionalRange = 0.15f;
    std::vector<BreathBase*> breaths;
    for (const Kind& k : kKinds)
        breaths.push_back(k.add(w, 3));
    // A designer radius on the breaths whose level does not set one: scaled once, never again.
    auto designed = [](BreathBase& b) { b.radius = 1.5f; };
    // These two land at indexes 10 and 11, after the ten from the table.
    breaths.push_back(w.AddBreath<WaterBreathSevenKeyed>("water 7", 2, designed));
    breaths.push_back(w.AddBreath<WaterBreathNineKeyed>("water 9", 2, designed));
    w.controller->RefreshAllBreath();
    // The baseline is taken after one refresh with the modifiers in place, so the ten that follow
    // must reproduce it exactly within the tolerance.
    std::vector<Numbers> first;
    for (BreathBase* b : breaths)
        first.push_back(Of(*b));
    // The two range bonuses multiply rather than add: 1.5 * 1.3 * 1.15 = 2.2425, where a sum would
    // give 1.5 * 1.45 = 2.175. Scaling twice would give about 3.35.
    EXPECT_NEAR(breaths[10]->radius, 1.5f * 1.3f * 1.15f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        w.controller->RefreshAllBreath();
    for (size_t i = 0; i < breaths.size(); ++i)
        ExpectNumbers(Of(*breaths[i]), first[i], breaths[i]->breathName);
}

TEST(WaterBreaths, WaterOneBurstsAboveThePlayerThreeTicksInAQuarterSecond) {
    BreathTestWorld w;
    BreathBase* b = kKinds[0].add(w, 1);
    // Placed where the burst is expected, one radius (1.2 at level 1) above the origin.
    auto above = w.MakeMonster(Vector3(0, 1.2f, 0));
    Ready(b);
    w.runner.RunFrames(1);
    std::vector<WaterOneBullet*> bullets = Live<WaterOneBullet>(w.world);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(bullets[0]->gameObject()->Position().y, 1.2f, 1e-5f);
    // The first tick lands in the same frame the bullet appears.
    EXPECT_EQ(w.Damage(above), 5);
    w.runner.RunFrames(12); // 0.24 s
    EXPECT_EQ(w.Damage(above), 15);
    // Past the bullet's life: it must be gone, and the total must stay at three ticks of 5.
    w.runner.RunFrames(2);
    EXPECT_TRUE(Live<WaterOneBullet>(w.world).empty());
    EXPECT_EQ(w.Damage(above), 15);
}

TEST(WaterBreaths, WaterFiveWaitsForAMonsterAndThrustsStraightUp) {
    BreathTestWorld w;
    w.Temp().waterBreathAdditionalRange = 0.5f;
    BreathBase* b = kKinds[4].add(w, 1);
    // The bonus of 0.5 scales all three sizes by 1.5: 0.15 to 0.225, and 3 to 4.5 for both length
    // and radius.
    EXPECT_NEAR(b->width, 0.225f, 1e-5f);
    EXPECT_NEAR(b->length, 4.5f, 1e-5f);
    EXPECT_NEAR(b->radius, 4.5f, 1e-5f);
    auto beside = w.MakeMonster(Vector3(4.6f, 0, 0));
    Ready(b);
    w.runner.RunFrames(5);
    EXPECT_TRUE(Live<WaterFiveBullet>(w.world).empty()); // 4.6 is beyond the 4.5 search
    // Now inside the 4.5 search. The timer has stayed full, so the next frame fires without
    // another Ready.
    beside->gameObject()->SetPosition(Vector3(4.4f, 0, 0));
    auto ahead = w.MakeMonster(Vector3(0, 4.4f, 0));
    w.runner.RunFrames(1);
    ASSERT_EQ(Live<WaterFiveBullet>(w.world).size(), 1u);
    EXPECT_EQ(w.Damage(ahead), b->dmg);
    EXPECT_EQ(w.Damage(beside), 0); // the box goes up the road, not toward the monster found
}

TEST(WaterBreaths, AimedBreathsAskForATargetThemselvesAndFireTowardIt) {
    // Indexes 7 and 9 are water 8 and water 10.
    for (size_t k : {size_t{7}, size_t{9}}) {
        BreathTestWorld w;
        BreathBase* b = kKinds[k].add(w, 1);
        Ready(b);
        w.runner.RunFrames(10);
        EXPECT_GE(b->timer, 1) << kKinds[k].key; // no monster: the timer stays full
        EXPECT_TRUE(Live<Bullet>(w.world).empty()) << kKinds[k].key;
        w.MakeMonster(Vector3(-1, 0, 0));
        w.runner.RunFrames(1);
        std::vector<Bullet*> bullets = Live<Bullet>(w.world);
        ASSERT_EQ(bullets.size(), 1u) << kKinds[k].key;
        // The bullet sits half a radius from the origin on the monster's side: x is -0.6 for water
        // 8 (radius 1.2) and -0.525 for water 10 (radius 1.05).
        EXPECT_NEAR(bullets[0]->gameObject()->Position().x, -b->radius * 0.5f, 1e-5f) << kKinds[k].key;
        EXPECT_EQ(bullets[0]->dmg, b->dmg);
    }
}

TEST(WaterBreaths, WaterThreeWeavesAcrossTheRoadWhileClimbing) {
    const std::vector<Vector3> corners{{-2, 1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, -1, 0}};
    // The corners repeat every four steps while y climbs by one per step. Step 5 takes corner 1,
    // (2, -1), and adds 5, giving (2, 4).
    const Vector3 expected[] = {{-2, 1, 0}, {2, 0, 0}, {2, 3, 0}, {-2, 2, 0},
                                {-2, 5, 0}, {2, 4, 0}, {2, 7, 0}, {-2, 6, 0}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(WaterThreeBullet::PathTarget(Vector3::Zero(), corners, i, 1, 1), expected[i]) << i;

    BreathTestWorld w;
    BreathBase* b = kKinds[2].add(w, 1);
    // Halfway along the first leg, from the origin to the corner (-2, 1).
    auto onPath = w.MakeMonster(Vector3(-1, 0.5f, 0));
    Ready(b);
    w.runner.RunFrames(55);
    EXPECT_GT(w.Damage(onPath), 0);
    EXPECT_TRUE(Live<WaterThreeBullet>(w.world).empty()); // gone after its second
}

TEST(WaterBreaths, WaterFourRainsItsVolleysAroundThePlayer) {
    BreathTestWorld w;
    // Off the origin, so that drops centred on the world instead of the player could fall outside
    // the bounds below.
    w.MakePlayer(Vector3(0.5f, 0, 0));
    BreathBase* b = kKinds[3].add(w, 1);
    Ready(b);
    int drops = 0;
    for (int i = 0; i < 40; ++i) {
        w.runner.RunFrames(1);
        for (WaterFourSingleBullet* d : Live<WaterFourSingleBullet>(w.world))
            if (d->gameObject()->name.find("(counted)") == std::string::npos) {
                // A drop can live for several frames; the mark added to its name keeps it from
                // being counted again.
                ++drops;
                d->gameObject()->name += "(counted)";
                const Vector3 p = d->gameObject()->Position();
                EXPECT_LE(std::abs(p.x - 0.5f), b->radius + 1e-4f);
                EXPECT_LE(std::abs(p.y), b->radius + 1e-4f);
                EXPECT_EQ(d->dmg, b->dmg);
            }
    }
    EXPECT_EQ(drops, 3 * 4); // the template's workTime volleys of bulletCount drops
}

TEST(WaterBreaths, WaterSixStaysOnTheMovingPlayer) {
    BreathTestWorld w;
    Player* player = w.MakePlayer(Vector3::Zero());
    BreathBase* b = kKinds[5].add(w, 1);
    auto m = w.MakeMonster(Vector3(0.5f, 0, 0));
    Ready(b);
    w.runner.RunFrames(1);
    // Five units away, beyond the level 1 radius of 1.2, so a pool that follows the player no
    // longer reaches the monster.
    player->gameObject()->SetPosition(Vector3(0, 5, 0));
    w.runner.RunFrames(1);
    std::vector<WaterSixBullet*> pools = Live<WaterSixBullet>(w.world);
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0]->gameObject()->Position(), Vector3(0, 5, 0));
    // The first circle stays where it began and goes on ticking on the monster the player left.
    w.runner.RunFrames(30);
    EXPECT_GE(w.Damage(m), 4 * b->dmg);
}

TEST(WaterBreaths, WaterNineColumnStopsGrowingWhileThePauseLasts) {
    BreathTestWorld w;
    BreathBase* b = kKinds[8].add(w, 1);
    Ready(b);
    w.runner.RunFrames(6); // drops at 0, 0.1 s (and the step at 0.1 s)
    const size_t before = Live<WaterNineSingleBullet>(w.world).size();
    EXPECT_GE(before, 2u);
    // The column must be unfinished here: with all seven drops already out, the pause below would
    // prove nothing.
    EXPECT_LT(before, 7u);
    engine::Time::SetTimeScale(0);
    // A full second of frames, far more than the rest of the column needs when time runs.
    w.runner.RunFrames(50);
    EXPECT_EQ(Live<WaterNineSingleBullet>(w.world).size(), before);
    // The scale is global and would carry over into later tests. Only EXPECT checks stand between
    // the two calls, so a failed one still gets here.
    engine::Time::SetTimeScale(1);
    w.runner.RunFrames(40);
    std::vector<WaterNineSingleBullet*> drops = Live<WaterNineSingleBullet>(w.world);
    ASSERT_EQ(drops.size(), 7u);
    // Drops alternate sides and rise by 0.75 each: drop 3 is at (0.25, 2.25), and drop 6, the
    // last, at (-0.25, 4.5).
    for (size_t i = 0; i < drops.size(); ++i) {
        const Vector3 p = drops[i]->gameObject()->Position();
        EXPECT_NEAR(p.x, i % 2 == 0 ? -0.25f : 0.25f, 1e-5f) << i;
        EXPECT_NEAR(p.y, 0.75f * static_cast<float>(i), 1e-5f) << i;
    }
}

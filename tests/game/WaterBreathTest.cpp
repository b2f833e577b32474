// The ten water breaths: their numbers by level, where they put their bullets and what the bullets
// do, and refreshes that leave every number as it was.

#include "BreathTestSupport.h"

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

// Checks the water breaths in two ways: by reading the numbers a breath holds after it is added,
// and by running frames and looking at what it fires. A behaviour test builds its own
// BreathTestWorld, adds a breath, places monsters, calls Ready and then steps the runner, judging
// by the live bullets and the damage on the monsters. The tests share the kKinds table and pick
// breaths from it by position. Frame counts stand for time at 0.02 s a frame, so a changed frame
// length would shift the timing checks.
struct Kind {
    const char* key;
    AddBreathFn add;
};

// The order matters: a breath sits at its number minus one, and the tests below index by that,
// such as kKinds[4] for water 5. Inserting or sorting entries would quietly point those tests at
// another breath.
const std::array<Kind, 10> kKinds{{
    {"water 1", &AddBreathOf<WaterBreathOne>},
    {"water 2", &AddBreathOf<WaterBreathTwo>},
    {"water 3", &AddBreathOf<WaterBreathThree>},
    {"water 4", &AddBreathOf<WaterBreathFour>},
    {"water 5", &AddBreathOf<WaterBreathFive>},
    {"water 6", &AddBreathOf<WaterBreathSix>},
    {"water 7", &AddBreathOf<WaterBreathSeven>},
    {"water 8", &AddBreathOf<WaterBreathEight>},
    {"water 9", &AddBreathOf<WaterBreathNine>},
    {"water 10", &AddBreathOf<WaterBreathTen>},
}};

} // namespace

TEST(WaterBreathNumbers, EveryBreathAtLevelsOneTwoAndEight) {
    // dmg, speed, radius, width, length, workTime, needTarget, without modifiers.
    struct Row {
        // Compared with breathName, so a row out of step with kKinds fails by name and not just by
        // puzzling numbers.
        const char* key;
        BreathNumbers at[3]; // levels 1, 2, 8
    };
    // Rows follow the order of kKinds. Growth is by equal steps per level: water 1 starts at 5
    // damage and gains 2 a level, so level 8 gives 5 + 7 * 2 = 19.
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
            // A new world for each breath and level, so no modifier or earlier breath can colour
            // the numbers.
            BreathTestWorld w;
            BreathBase* b = kKinds[k].add(w, levels[i]);
            EXPECT_EQ(b->breathName, rows[k].key);
            ExpectNumbers(NumbersOf(*b), rows[k].at[i],
                          std::string(rows[k].key) + " at level " + std::to_string(levels[i]));
        }
}

TEST(WaterBreathNumbers, TenRefreshesInARowChangeNothing) {
    BreathTestWorld w;
    TempDataManager& tm = w.Temp();
    // Several bonuses at once, all non-zero, so that a refresh which applies one to an already
    // raised value shows up as a change.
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
    // These two land at indexes 10 and 11, after the ten from the table; the radius check below
    // relies on that.
    breaths.push_back(w.AddBreath<WaterBreathSeven>(2, designed));
    breaths.push_back(w.AddBreath<WaterBreathNine>(2, designed));
    // The first refresh sets the baseline that the later ones are compared with.
    w.controller->RefreshAllBreath();
    std::vector<BreathNumbers> first;
    for (BreathBase* b : breaths)
        first.push_back(NumbersOf(*b));
    // The two range bonuses multiply and are not summed: 1.5 * 1.3 * 1.15 = 2.2425, where adding
    // them first would give 1.5 * 1.45 = 2.175. Scaling the result a second time would give about
    // 3.35.
    EXPECT_NEAR(breaths[10]->radius, 1.5f * 1.3f * 1.15f, 1e-5f);
    for (int i = 0; i < 10; ++i)
        w.controller->RefreshAllBreath();
    for (size_t i = 0; i < breaths.size(); ++i)
        ExpectNumbers(NumbersOf(*breaths[i]), first[i], breaths[i]->breathName);
}

TEST(WaterBreaths, WaterOneBurstsAboveThePlayerThreeTicksInAQuarterSecond) {
    BreathTestWorld w;
    BreathBase* b = kKinds[0].add(w, 1);
    // Placed at the level 1 radius of 1.2 above the origin, which is where the burst is expected.
    auto above = w.MakeMonster(Vector3(0, 1.2f, 0));
    w.Ready(b);
    w.runner.RunFrames(1);
    std::vector<WaterOneBullet*> bullets = LiveObjects<WaterOneBullet>(w.world);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(bullets[0]->gameObject()->Position().y, 1.2f, 1e-5f);
    // The first tick falls in the frame that fires; two more by 0.24 s bring the total to 15.
    EXPECT_EQ(w.Damage(above), 5);
    w.runner.RunFrames(12); // 0.24 s
    EXPECT_EQ(w.Damage(above), 15);
    w.runner.RunFrames(2);
    EXPECT_TRUE(LiveObjects<WaterOneBullet>(w.world).empty());
    EXPECT_EQ(w.Damage(above), 15);
}

TEST(WaterBreaths, WaterFiveWaitsForAMonsterAndThrustsStraightUp) {
    BreathTestWorld w;
    // Set before the breath is added, since the test reads the numbers without refreshing: width
    // 0.15 * 1.5 = 0.225, length and radius 3 * 1.5 = 4.5.
    w.Temp().waterBreathAdditionalRange = 0.5f;
    BreathBase* b = kKinds[4].add(w, 1);
    EXPECT_NEAR(b->width, 0.225f, 1e-5f);
    EXPECT_NEAR(b->length, 4.5f, 1e-5f);
    EXPECT_NEAR(b->radius, 4.5f, 1e-5f);
    auto beside = w.MakeMonster(Vector3(4.6f, 0, 0));
    w.Ready(b);
    w.runner.RunFrames(5);
    EXPECT_TRUE(LiveObjects<WaterFiveBullet>(w.world).empty()); // 4.6 is beyond the 4.5 search
    beside->gameObject()->SetPosition(Vector3(4.4f, 0, 0));
    // Inside the 4.5 length of the thrust, while the monster beside it is in search range but far
    // outside the 0.225 width.
    auto ahead = w.MakeMonster(Vector3(0, 4.4f, 0));
    w.runner.RunFrames(1);
    ASSERT_EQ(LiveObjects<WaterFiveBullet>(w.world).size(), 1u);
    EXPECT_EQ(w.Damage(ahead), b->dmg);
    EXPECT_EQ(w.Damage(beside), 0); // the box goes up the road, not toward the monster found
}

TEST(WaterBreaths, AimedBreathsAskForATargetThemselvesAndFireTowardIt) {
    // Indexes 7 and 9 are water 8 and water 10.
    for (size_t k : {size_t{7}, size_t{9}}) {
        BreathTestWorld w;
        BreathBase* b = kKinds[k].add(w, 1);
        w.Ready(b);
        w.runner.RunFrames(10);
        EXPECT_GE(b->timer, 1) << kKinds[k].key; // no monster: the timer stays full
        EXPECT_TRUE(LiveObjects<Bullet>(w.world).empty()) << kKinds[k].key;
        w.MakeMonster(Vector3(-1, 0, 0));
        w.runner.RunFrames(1);
        std::vector<Bullet*> bullets = LiveObjects<Bullet>(w.world);
        ASSERT_EQ(bullets.size(), 1u) << kKinds[k].key;
        // Half a radius toward the monster on the left: -0.6 for water 8 with radius 1.2, -0.525
        // for water 10 with radius 1.05.
        EXPECT_NEAR(bullets[0]->gameObject()->Position().x, -b->radius * 0.5f, 1e-5f) << kKinds[k].key;
        EXPECT_EQ(bullets[0]->dmg, b->dmg);
    }
}

TEST(WaterBreaths, WaterThreeWeavesAcrossTheRoadWhileClimbing) {
    const std::vector<Vector3> corners{{-2, 1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, -1, 0}};
    // The corners repeat every four steps and each step adds 1 to y. Step 5 takes corner 1, (2,
    // -1), and lifts it by 5 to (2, 4).
    const Vector3 expected[] = {{-2, 1, 0}, {2, 0, 0}, {2, 3, 0}, {-2, 2, 0},
                                {-2, 5, 0}, {2, 4, 0}, {2, 7, 0}, {-2, 6, 0}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(WaterThreeBullet::PathTarget(Vector3::Zero(), corners, i, 1, 1), expected[i]) << i;

    BreathTestWorld w;
    BreathBase* b = kKinds[2].add(w, 1);
    // Halfway along the first leg, from the origin to (-2, 1).
    auto onPath = w.MakeMonster(Vector3(-1, 0.5f, 0));
    w.Ready(b);
    w.runner.RunFrames(55);
    EXPECT_GT(w.Damage(onPath), 0);
    EXPECT_TRUE(LiveObjects<WaterThreeBullet>(w.world).empty()); // gone after its second
}

TEST(WaterBreaths, WaterFourRainsItsVolleysAroundThePlayer) {
    BreathTestWorld w;
    // Off the origin, so drops centred on the world and not on the player could fall outside the
    // bounds checked below.
    w.MakePlayer(Vector3(0.5f, 0, 0));
    BreathBase* b = kKinds[3].add(w, 1);
    w.Ready(b);
    int drops = 0;
    for (int i = 0; i < 40; ++i) {
        w.runner.RunFrames(1);
        // Looked at after every frame, because a drop may be gone before the last one. The name is
        // marked at first sight so that a drop living for several frames counts once.
        for (WaterFourSingleBullet* d : LiveObjects<WaterFourSingleBullet>(w.world))
            if (d->gameObject()->name.find("(counted)") == std::string::npos) {
                ++drops;
                d->gameObject()->name += "(counted)";
                const Vector3 p = d->gameObject()->Position();
                // Each axis is bounded separately, so this accepts a square around the player:
                // with radius 1.2, x from -0.7 to 1.7.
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
    w.Ready(b);
    w.runner.RunFrames(1);
    // Moves the player about 5 units from the monster, well past the 1.2 radius, so later damage
    // cannot come from a circle around the new position.
    player->gameObject()->SetPosition(Vector3(0, 5, 0));
    w.runner.RunFrames(1);
    std::vector<WaterSixBullet*> pools = LiveObjects<WaterSixBullet>(w.world);
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0]->gameObject()->Position(), Vector3(0, 5, 0));
    // The first circle stays where it began and goes on ticking on the monster the player left.
    w.runner.RunFrames(30);
    // At 3 damage a tick this asks for at least 12, more than the opening hit alone could give. It
    // is a lower bound, so the exact number of ticks stays open.
    EXPECT_GE(w.Damage(m), 4 * b->dmg);
}

TEST(WaterBreaths, WaterNineColumnStopsGrowingWhileThePauseLasts) {
    BreathTestWorld w;
    BreathBase* b = kKinds[8].add(w, 1);
    w.Ready(b);
    w.runner.RunFrames(6); // drops at 0, 0.1 s (and the step at 0.1 s)
    const size_t before = LiveObjects<WaterNineSingleBullet>(w.world).size();
    // The pause has to fall in mid-column: with all 7 drops already out, an unchanged count would
    // prove nothing.
    EXPECT_GE(before, 2u);
    EXPECT_LT(before, 7u);
    // The scale is set through a static call and not on this world, so it has to go back to 1
    // before the column can finish.
    engine::Time::SetTimeScale(0);
    w.runner.RunFrames(50);
    EXPECT_EQ(LiveObjects<WaterNineSingleBullet>(w.world).size(), before);
    engine::Time::SetTimeScale(1);
    w.runner.RunFrames(40);
    std::vector<WaterNineSingleBullet*> drops = LiveObjects<WaterNineSingleBullet>(w.world);
    ASSERT_EQ(drops.size(), 7u);
    for (size_t i = 0; i < drops.size(); ++i) {
        const Vector3 p = drops[i]->gameObject()->Position();
        // Relies on LiveObjects listing the drops from the bottom up. Even ones stand left and odd
        // ones right, 0.75 apart in height: drop 0 at (-0.25, 0), drop 1 at (0.25, 0.75), drop 6
        // at (-0.25, 4.5).
        EXPECT_NEAR(p.x, i % 2 == 0 ? -0.25f : 0.25f, 1e-5f) << i;
        EXPECT_NEAR(p.y, 0.75f * static_cast<float>(i), 1e-5f) << i;
    }
}

// The breaths of the fire, wind, flower and blood families: their numbers by level, one firing of
// each that reaches a monster standing where it strikes and leaves the family's mark on it (burn,
// a shove, pollen, bleeding), and the rules that set one breath apart from the rest.

#include "BreathTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/breath/blood/BloodBreathFive.h"
#include "game/breath/blood/BloodBreathFour.h"
#include "game/breath/blood/BloodBreathOne.h"
#include "game/breath/blood/BloodBreathThree.h"
#include "game/breath/blood/BloodBreathTwo.h"
#include "game/breath/fire/FireBreathFive.h"
#include "game/breath/fire/FireBreathFour.h"
#include "game/breath/fire/FireBreathOne.h"
#include "game/breath/fire/FireBreathThree.h"
#include "game/breath/fire/FireBreathTwo.h"
#include "game/breath/flower/FlowerBreathFive.h"
#include "game/breath/flower/FlowerBreathFour.h"
#include "game/breath/flower/FlowerBreathOne.h"
#include "game/breath/flower/FlowerBreathThree.h"
#include "game/breath/flower/FlowerBreathTwo.h"
#include "game/breath/wind/WindBreathFive.h"
#include "game/breath/wind/WindBreathFour.h"
#include "game/breath/wind/WindBreathOne.h"
#include "game/breath/wind/WindBreathThree.h"
#include "game/breath/wind/WindBreathTwo.h"
#include "game/bullet/BulletNormal.h"
#include "game/bullet/fire/FireBulletOne.h"
#include "game/life/CharacterLife.h"
#include "game/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

// Reaches the hits member that the base type doesn't offer. The cast is unchecked, so B must be
// the breath's real class. The reference points into the breath and is valid only as long as the
// breath is.
template <class B>
const HitEffects& HitsOf(const BreathBase& b) {
    return static_cast<const B&>(b).hits;
}

// One breath with its expected numbers. The table serves both the numbers test and the hit test,
// which finds its row by key and uses add to create the breath.
struct Row {
    // Must equal both the breath's breathName and the name of its upgrade record, as the numbers
    // test compares it with each.
    const char* key;
    AddBreathFn add;
    BreathNumbers at[3]; // levels 1, 4 and 8, without modifiers
};

// dmg, speed, radius, width, length, workTime, needTarget, ringWidth, targetCount.
const Row kRows[] = {
    {"fire 1",
     &AddBreathOf<FireBreathOne>,
     {{11, 0.45f, 0.9f, 0, 0, 1, false, 0, 0},
      {17, 0.6f, 1.2f, 0, 0, 1, false, 0, 0},
      {25, 0.8f, 1.6f, 0, 0, 1, false, 0, 0}}},
    {"fire 2",
     &AddBreathOf<FireBreathTwo>,
     {{7, 0.6f, 1.8f, 0, 0, 1, false, 0, 0},
      {10, 0.9f, 2.4f, 0, 0, 1, false, 0, 0},
      {14, 1.3f, 3.2f, 0, 0, 1, false, 0, 0}}},
    {"fire 3",
     &AddBreathOf<FireBreathThree>,
     {{2, 0.35f, 2.1f, 2.7f, 0.7f, 1, false, 0, 0},
      {8, 0.5f, 2.4f, 3.6f, 0.7f, 1, false, 0, 0},
      {16, 0.7f, 2.8f, 4.8f, 0.7f, 1, false, 0, 0}}},
    {"fire 4",
     &AddBreathOf<FireBreathFour>,
     {{6, 0.45f, 3.5f, 0, 0, 1, false, 0, 2},
      {12, 0.75f, 4.4f, 0, 0, 1, false, 0, 4},
      {20, 1.15f, 5.6f, 0, 0, 1, false, 0, 6}}},
    {"fire 5",
     &AddBreathOf<FireBreathFive>,
     {{3, 0.4f, 1.55f, 0, 0, 6, false, 0, 0},
      {9, 0.7f, 1.7f, 0, 0, 9, false, 0, 0},
      {17, 1.1f, 1.9f, 0, 0, 13, false, 0, 0}}},
    {"wind 1",
     &AddBreathOf<WindBreathOne>,
     {{9, 1, 4.9f, 0.6f, 1.4f, 1, true, 0, 0},
      {18, 1.6f, 6.1f, 0.6f, 1.4f, 1, true, 0, 0},
      {30, 2.4f, 7.7f, 0.6f, 1.4f, 1, true, 0, 0}}},
    {"wind 2",
     &AddBreathOf<WindBreathTwo>,
     {{3, 0.35f, 5, 0.83f, 0, 1, true, 0, 0},
      {5, 0.5f, 5, 1.07f, 0, 1, true, 0, 0},
      {7, 0.7f, 5, 1.39f, 0, 1, true, 0, 0}}},
    {"wind 3",
     &AddBreathOf<WindBreathThree>,
     {{9, 0.35f, 0, 2.9f, 0.6f, 1, false, 0, 0},
      {18, 0.5f, 0, 3.8f, 0.6f, 1, false, 0, 0},
      {30, 0.7f, 0, 5, 0.6f, 1, false, 0, 0}}},
    {"wind 4",
     &AddBreathOf<WindBreathFour>,
     {{10, 0.6f, 0, 0, 0, 8, false, 0, 0},
      {22, 0.9f, 0, 0, 0, 14, false, 0, 0},
      {38, 1.3f, 0, 0, 0, 22, false, 0, 0}}},
    {"wind 5",
     &AddBreathOf<WindBreathFive>,
     {{12, 0.45f, 1.75f, 0, 0, 1, false, 0.9f, 0},
      {24, 0.75f, 2.2f, 0, 0, 1, false, 0.9f, 0},
      {40, 1.15f, 2.8f, 0, 0, 1, false, 0.9f, 0}}},
    {"flower 1",
     &AddBreathOf<FlowerBreathOne>,
     {{2, 0.3f, 1.1f, 0, 0, 1, false, 0, 0},
      {4, 0.45f, 1.4f, 0, 0, 1, false, 0, 0},
      {6, 0.65f, 1.8f, 0, 0, 1, false, 0, 0}}},
    {"flower 2",
     &AddBreathOf<FlowerBreathTwo>,
     {{3, 0.3f, 2.05f, 0, 0, 1, false, 0.5f, 0},
      {5, 0.45f, 2.5f, 0, 0, 1, false, 0.5f, 0},
      {7, 0.65f, 3.1f, 0, 0, 1, false, 0.5f, 0}}},
    {"flower 3",
     &AddBreathOf<FlowerBreathThree>,
     {{3, 0.35f, 1.9f, 0, 0, 3, false, 0, 0},
      {5, 0.5f, 2.2f, 0, 0, 5, false, 0, 0},
      {7, 0.7f, 2.6f, 0, 0, 7, false, 0, 0}}},
    {"flower 4",
     &AddBreathOf<FlowerBreathFour>,
     {{3, 0.4f, 3.8f, 0, 0, 1, false, 0, 3},
      {5, 0.7f, 4.7f, 0, 0, 1, false, 0, 6},
      {7, 1.1f, 5.9f, 0, 0, 1, false, 0, 10}}},
    {"flower 5",
     &AddBreathOf<FlowerBreathFive>,
     {{9, 0.45f, 2.6f, 0.35f, 2.6f, 1, true, 0, 0},
      {18, 0.75f, 3.2f, 0.35f, 3.2f, 1, true, 0, 0},
      {30, 1.15f, 4, 0.35f, 4, 1, true, 0, 0}}},
    {"blood 1",
     &AddBreathOf<BloodBreathOne>,
     {{7, 0.5f, 1.2f, 0, 0, 1, false, 0, 0},
      {16, 0.8f, 1.5f, 0, 0, 1, false, 0, 0},
      {28, 1.2f, 1.9f, 0, 0, 1, false, 0, 0}}},
    {"blood 2",
     &AddBreathOf<BloodBreathTwo>,
     {{10, 0.55f, 1.9f, 0.35f, 1.55f, 1, true, 0, 0},
      {22, 0.85f, 2.2f, 0.35f, 2, 1, true, 0, 0},
      {38, 1.25f, 2.6f, 0.35f, 2.6f, 1, true, 0, 0}}},
    {"blood 3",
     &AddBreathOf<BloodBreathThree>,
     {{3, 0.45f, 1.5f, 0, 0, 1, false, 0, 0},
      {9, 0.75f, 1.8f, 0, 0, 1, false, 0, 0},
      {17, 1.15f, 2.2f, 0, 0, 1, false, 0, 0}}},
    {"blood 4",
     &AddBreathOf<BloodBreathFour>,
     {{5, 0.4f, 2.15f, 0, 0, 1, false, 0, 2},
      {20, 0.7f, 2.6f, 0, 0, 1, false, 0, 4},
      {40, 1.1f, 3.2f, 0, 0, 1, false, 0, 6}}},
    {"blood 5",
     &AddBreathOf<BloodBreathFive>,
     {{2, 0.4f, 1.4f, 0, 0, 1, false, 0.7f, 0},
      {5, 0.7f, 1.7f, 0, 0, 1, false, 0.7f, 0},
      {9, 1.1f, 2.1f, 0, 0, 1, false, 0.7f, 0}}},
};

} // namespace

// One breath is created per row and then moved through the levels, so InitData must set its
// numbers afresh from the level and not add to the earlier ones. The rows at 1, 4 and 8 pin down a
// steady growth: fire 1 deals 11, then 11 + 3 x 2 = 17, then 11 + 7 x 2 = 25.
TEST(FamilyBreathNumbers, EveryBreathAtLevelsOneFourAndEight) {
    const int levels[] = {1, 4, 8};
    for (const Row& row : kRows) {
        BreathTestWorld w;
        BreathBase* b = row.add(w, 1);
        EXPECT_EQ(b->breathName, row.key);
        // A breath without its upgrade record compares as an empty name and fails here instead of
        // reading through null.
        EXPECT_EQ(b->upgradeDataSO ? b->upgradeDataSO->name : "", row.key);
        for (int i = 0; i < 3; ++i) {
            b->level = levels[i];
            // Changing the level alone doesn't refresh the numbers; InitData has to run before
            // they are read.
            b->InitData();
            ExpectNumbers(NumbersOf(*b), row.at[i],
                          std::string(row.key) + " at level " + std::to_string(levels[i]));
        }
    }
}

namespace {

// What a hit of the family leaves on the monster, watched step by step (stacks run down again).
struct Marks {
    // Once set, these stay set for the rest of the case, even when the stacks that raised them are
    // gone.
    bool burnt = false, bled = false, pollened = false;
    // The greatest distance reached by any of the case's monsters at any step, not that of one
    // chosen monster.
    float farthest = 0; // distance from the player
};

struct HitCase {
    const char* key;
    std::vector<Vector3> monsters; // where they stand (the player at the origin)
    // How long the case is watched, counted at 50 steps a second: 0.5 gives 25 frames. It must be
    // long enough for the strike to land.
    double seconds;
};

} // namespace

TEST(FamilyBreaths, EachBreathAtLevelFourHitsWhereItStrikesAndLeavesItsFamilysMark) {
    // Breaths that throw their bullets at random get a ring of monsters to find.
    std::vector<Vector3> ring;
    // 0.5236 radians are 30 degrees, so twelve steps close the circle. The points lie at distance
    // 1 and are scaled by around: around(1.7f) puts twelve monsters 1.7 from the player.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5236f;
        ring.emplace_back(std::cos(a), std::sin(a), 0);
    }
    auto around = [&ring](float r) {
        std::vector<Vector3> out;
        for (const Vector3& v : ring)
            out.push_back(v * r);
        return out;
    };
    // The positions must lie within what the breath reaches at level 4. Changing a breath's
    // radius, width or length in the game may mean moving its monsters here.
    const HitCase cases[] = {
        {"fire 1", {{0.5f, 0, 0}}, 0.5},
        {"fire 2", {{0, 1.5f, 0}}, 0.5},
        {"fire 3", {{1, 2.4f, 0}}, 0.5},
        {"fire 4", {{2, 2, 0}}, 0.5},
        {"fire 5", around(1.7f), 1.0},
        {"wind 1", {{0, 3, 0}}, 0.6},
        {"wind 2", {{0, 2, 0}}, 1.5},
        {"wind 3", {{1, 3, 0}}, 0.8},
        {"wind 4", {{-1, 2.5f, 0}, {-0.5f, 2.5f, 0}, {0, 2.5f, 0}, {0.5f, 2.5f, 0}, {1, 2.5f, 0}}, 0.6},
        {"wind 5", {{0, 1.8f, 0}}, 0.3},
        {"flower 1", {{0, 2.4f, 0}}, 0.5},
        {"flower 2", {{2.3f, 0, 0}}, 0.5},
        {"flower 3", around(2.2f), 1.0},
        {"flower 4", {{2, 1, 0}}, 0.5},
        {"flower 5", {{0, 2, 0}}, 0.5},
        {"blood 1", {{0.5f, 0, 0}}, 0.5},
        {"blood 2", {{1, 1, 0}}, 0.5},
        {"blood 3", {{0, 1, 0}}, 0.5},
        {"blood 4", {{1, 1, 0}}, 0.5},
        {"blood 5", {{1.4f, 0, 0}}, 0.5},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Seeded anew for each case, so a breath that draws random numbers behaves the same
        // whichever cases ran before it. The fresh world below likewise keeps bullets and monsters
        // of one case out of the next.
        engine::Random::Seed(5);
        BreathTestWorld w;
        // The player stands at the origin, which is why a monster's distance from the player can
        // be taken as the magnitude of its position.
        w.MakePlayer(Vector3::Zero());
        const Row* row = nullptr;
        for (const Row& r : kRows)
            if (std::string(r.key) == c.key) row = &r;
        // Stops on a key that has no row in the table, before the null row is used.
        ASSERT_TRUE(row);
        BreathBase* b = row->add(w, 4);
        std::vector<engine::Ref<Monster>> monsters;
        for (const Vector3& at : c.monsters)
            monsters.push_back(w.MakeMonster(at));
        w.FireByCycle(b);
        Marks marks;
        int damage = 0;
        // The monsters are examined after every single frame, because a look at the end alone
        // could miss stacks that have already run down or a shove that was walked back.
        for (int step = 0; step < static_cast<int>(c.seconds * 50); ++step) {
            w.runner.RunFrames(1);
            for (const auto& m : monsters) {
                const CharacterLife& life = *m->characterLife;
                marks.burnt |= life.burnCount > 0;
                marks.bled |= life.bleedCount > 0;
                marks.pollened |= life.pollenCount > 0;
                marks.farthest = std::max(marks.farthest, m->gameObject()->Position().Magnitude());
            }
        }
        // Damage is summed over all monsters: with a ring it is enough that one of them is hit.
        for (const auto& m : monsters)
            damage += w.Damage(m);
        EXPECT_GT(damage, 0);
        // The family is the key up to the space, so "flower 4" gives "flower".
        const std::string family = std::string(c.key).substr(0, std::string(c.key).find(' '));
        // These compare for equality, so they work in both directions: a fire breath must burn,
        // and a breath of any other family must not.
        EXPECT_EQ(marks.burnt, family == "fire");
        EXPECT_EQ(marks.pollened, family == "flower");
        EXPECT_EQ(marks.bled,
                  family == "blood" && std::string(c.key) != "blood 4"); // 4 feeds on others' stacks
        if (family == "wind") {
            // Shoved beyond the usual short push of a hit.
            float start = 0;
            for (const Vector3& at : c.monsters)
                start = std::max(start, at.Magnitude());
            // Measured from the monster that started farthest out. For wind 1 the monster starts
            // at 3 and must get beyond 3.4. For wind 4 the outer two start at about 2.69, so one
            // monster has to pass about 3.09.
            EXPECT_GT(marks.farthest, start + 0.4f);
        }
    }
}

TEST(FamilyBreaths, FireOnesEmbersStayOnTheRoadAsTheSwordsmanRidesOn) {
    BreathTestWorld w;
    Player* player = w.MakePlayer(Vector3::Zero());
    // The road has to be moving, or the check that the embers keep their position would prove
    // nothing about riding on.
    player->scrollSpeed = 3;
    BreathBase* b = w.AddBreath<FireBreathOne>(1);
    w.FireByCycle(b);
    b->level = 0; // one bed of embers, no more
    std::vector<FireBulletOne*> embers = LiveObjects<FireBulletOne>(w.world);
    ASSERT_EQ(embers.size(), 1u);
    // Taken right after the firing, before any frame has run, as the reference for the later
    // comparison.
    const Vector3 laid = embers[0]->gameObject()->Position();
    // A demon that keeps walking into the embers (each hit shoves it out) is scorched five times a
    // second until they go out, 2.4 s after they were laid.
    auto m = w.MakeMonster(laid + Vector3(0.3f, 0, 0));
    // Fifty frames make one second. The monster is put back before each frame, since a hit would
    // otherwise push it out of the embers and end the damage early.
    for (int step = 0; step < 50; ++step) {
        m->gameObject()->SetPosition(laid + Vector3(0.3f, 0, 0));
        w.runner.RunFrames(1);
    }
    // Checked before embers[0] is used again: the plain pointer is only good while that object
    // still lives.
    ASSERT_EQ(LiveObjects<FireBulletOne>(w.world).size(), 1u);
    EXPECT_EQ(embers[0]->gameObject()->Position(), laid);
    // About five hits are due in this second; asking for four leaves room for where the first one
    // falls. With fire 1's damage of 11 at level 1 that means at least 44.
    EXPECT_GE(w.Damage(m), 4 * b->dmg);
    EXPECT_GT(m->characterLife->burnCount, 0);
    // 50 + 75 frames are 2.5 seconds, just past the 2.4 at which the embers go out.
    w.runner.RunFrames(75);
    EXPECT_TRUE(LiveObjects<FireBulletOne>(w.world).empty());
}

TEST(FamilyBreaths, BloodCutsDeeperIntoABleedingMonsterUpToTwentyStacks) {
    // Blood 3's bite at level 4 (dmg 9, 6 % a stack), on one monster without bleeding, one with 10
    // stacks and one with 40 (counted as 20). Demon marks off, no crits: damage is exact.
    BreathTestWorld w;
    BreathBase* b = w.AddBreath<BloodBreathThree>(4);
    // The sums below are worked out for exactly these two numbers. If the breath is rebalanced,
    // the test stops here instead of failing on the damage with no clear cause.
    ASSERT_EQ(b->dmg, 9);
    ASSERT_FLOAT_EQ(HitsOf<BloodBreathThree>(*b).bleedDmgBonus, 0.06f);
    // All three stand close together in front of the origin, so that the same bite reaches them
    // and only their stacks differ.
    auto dry = w.MakeMonster({-0.3f, 1, 0});
    auto bleeding = w.MakeMonster({0, 1, 0});
    auto drained = w.MakeMonster({0.3f, 1, 0});
    // The stacks are written directly, before the firing, so the bite finds them already in place.
    bleeding->characterLife->bleedCount = 10;
    drained->characterLife->bleedCount = 40;
    w.FireByCycle(b); // the first bite only
    EXPECT_EQ(w.Damage(dry), 9);
    // 9 x 0.06 x 10 is 5.4, and the fraction is dropped.
    EXPECT_EQ(w.Damage(bleeding), 9 + 5);         // floor(9 x 0.06 x 10)
    // 9 x 0.06 x 20 is 10.8, which becomes 10. Counting all 40 stacks would give 21.6 and a bonus
    // of 21, so this line fails if the cap is lost.
    EXPECT_EQ(w.Damage(drained), 9 + 10);         // floor(9 x 0.06 x 20)
    EXPECT_EQ(dry->characterLife->bleedCount, 1); // the bite's own stack
}

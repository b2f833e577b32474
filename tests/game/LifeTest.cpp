// The shared life component: hits, death, healing and damage over time.

#include "engine/HeadlessRunner.h"
#include "engine/World.h"
#include "game/life/CharacterLife.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
// One life component in an empty world, stepped by hand. Tests begin with 10 of 10 life unless
// they set it themselves.
struct LifeWorld : ::testing::Test {
    engine::World world;
    engine::HeadlessRunner runner{world};
    CharacterLife* life = nullptr;
    void SetUp() override {
        life = world.CreateGameObject("target")->AddComponent<CharacterLife>();
        // Set before the first frame, so that start-up fills the current life from this maximum.
        life->lifeMax = 10;
        runner.RunFrames(1);
    }
};
} // namespace

TEST_F(LifeWorld, OverkillClampsToZeroAndLaterHitsAreIgnored) {
    life->lifeCurrent = 3;
    life->Hitted(5);
    EXPECT_EQ(life->lifeCurrent, 0);
    EXPECT_TRUE(life->IsDead());
    life->Hitted(5);
    life->Heal(4); // healing works on, but cannot revive
    EXPECT_TRUE(life->IsDead());
    EXPECT_EQ(life->lifeCurrent, 4);
    // Only a Ref can tell that the object is gone; the raw pointer must not be used after the run
    // below.
    const engine::Ref<CharacterLife> ref = life;
    runner.RunSeconds(0.3);
    EXPECT_FALSE(ref); // the object goes 0.2 s after death
}

TEST_F(LifeWorld, ExactRemainingLifeKills) {
    life->Hitted(10);
    EXPECT_TRUE(life->IsDead());
}

TEST_F(LifeWorld, HealClampsAndHalfLifeIncludesTheHalf) {
    life->lifeMax = 100;
    life->lifeCurrent = 95;
    life->Heal(10);
    EXPECT_EQ(life->lifeCurrent, 100);
    // 100 - 200 stops at 0. Death comes from a hit, not from the number, so life at 0 here does
    // not count as dead.
    life->Heal(-200);
    EXPECT_EQ(life->lifeCurrent, 0);
    EXPECT_FALSE(life->IsDead());

    // An odd maximum shows that the half is not rounded down: half of 9 is 4.5, so 4 is below it
    // and 5 is not.
    life->lifeMax = 9;
    for (auto [current, below] : {std::pair{5, false}, {4, true}, {0, true}}) {
        life->lifeCurrent = current;
        EXPECT_EQ(life->BelowHalfLife(), below) << current;
    }
}

TEST_F(LifeWorld, EachDamageKindTicksOncePerSecondIndependently) {
    // Every stack is worth one damage and one second. All three kinds tick first (10 to 7), then
    // bleed and burn (5), then bleed alone (4), and after that nothing is left.
    life->Bleed(3);
    life->Pollen(1);
    life->Burn(2);
    runner.RunSeconds(0.9);
    EXPECT_EQ(life->lifeCurrent, 10);
    runner.RunSeconds(0.2); // 1.1 s
    EXPECT_EQ(life->lifeCurrent, 7);
    runner.RunSeconds(1.0); // 2.1 s
    EXPECT_EQ(life->lifeCurrent, 5);
    runner.RunSeconds(2.0); // 4.1 s
    EXPECT_EQ(life->lifeCurrent, 4);
    EXPECT_EQ(life->bleedCount + life->pollenCount + life->burnCount, 0);
}

TEST_F(LifeWorld, AnIgnoredTickStillUsesItsStack) {
    life->invincible = true;
    life->Bleed(1);
    runner.RunSeconds(1.1);
    EXPECT_EQ(life->bleedCount, 0);
    EXPECT_EQ(life->lifeCurrent, 10);
}

TEST_F(LifeWorld, RegenerationGivesLifeHealEveryTenSecondsUpToTheMaximum) {
    life->lifeCurrent = 7;
    life->lifeHeal = 2;
    runner.RunSeconds(9.9);
    EXPECT_EQ(life->lifeCurrent, 7);
    runner.RunSeconds(0.2);
    EXPECT_EQ(life->lifeCurrent, 9);
    // The second heal, at 20 s, would make 11 and is cut to the maximum of 10.
    runner.RunSeconds(10);
    EXPECT_EQ(life->lifeCurrent, 10);
}

// Experience and levelling: the target formula and the one-level-per-collection rule.

#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/player/PlayerLevelController.h"

#include <gtest/gtest.h>

using namespace game;

// Pins the formula at chosen levels because its steps are uneven: the target grows by 3 from level
// 0 to 1, by 13 from 1 to 2, and by 13 again from 4 to 5.
TEST(LevelRules, TargetFormulaTable) {
    const struct {
        int level, target;
    } table[] = {{0, 25}, {1, 28}, {2, 41}, {3, 44}, {4, 47}, {5, 60}, {10, 135}, {15, 340}, {20, 945}};
    for (const auto& row : table)
        EXPECT_EQ(PlayerLevelController::ExperienceTargetFor(row.level), row.target) << row.level;
}

// Past level 86 the formula leaves 32 bits: every level's target stays a positive count that never
// falls, and a bar at the largest target takes more experience without wrapping.
TEST(LevelRules, EveryLevelsTargetStaysRepresentable) {
    int32_t last = 0;
    for (int32_t level = 0; level <= 1000; ++level) {
        const int32_t target = PlayerLevelController::ExperienceTargetFor(level);
        ASSERT_GE(target, last) << level;
        last = target;
    }
    EXPECT_EQ(PlayerLevelController::ExperienceTargetFor(85), 1'727'234'020);
    EXPECT_EQ(PlayerLevelController::ExperienceTargetFor(86), INT32_MAX);
    EXPECT_EQ(PlayerLevelController::ExperienceTargetFor(INT32_MAX), INT32_MAX);
}

namespace {

// A bare world with just the two managers on one object and no upgrade panel, so levelling is
// tested without any UI.
struct LevelTest : ::testing::Test {
    engine::World world;
    engine::HeadlessRunner runner{world};
    PlayerLevelController* plc = nullptr;
    GameManager* gm = nullptr;

    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("Managers");
        gm = go->AddComponent<GameManager>();
        plc = go->AddComponent<PlayerLevelController>();
        // One frame lets the components finish starting up before a test reads or changes them.
        runner.RunFrames(1);
    }
};

} // namespace

TEST_F(LevelTest, StartsAtLevelZeroWithTarget25) {
    EXPECT_EQ(plc->level, 0);
    EXPECT_EQ(plc->experienceCurrent, 0);
    EXPECT_EQ(plc->experienceTarget, 25);
}

TEST_F(LevelTest, LevelsOnlyWhenTheBarStrictlyOverflows) {
    // The bar is set directly, since going through CollectExperience would run the level check too
    // early.
    plc->experienceCurrent = 22;
    plc->CollectExperience(3); // exactly 25: no level yet
    EXPECT_EQ(plc->level, 0);
    EXPECT_EQ(plc->experienceCurrent, 25);

    plc->experienceCurrent = 24;
    plc->CollectExperience(3); // 27 > 25
    EXPECT_EQ(plc->level, 1);
    EXPECT_EQ(plc->experienceCurrent, 2);
    EXPECT_EQ(plc->experienceTarget, 28);
}

TEST_F(LevelTest, ABarAtTheLargestTargetFillsWithoutWrapping) {
    plc->level = 200;
    plc->GetExperienceTargetValue();
    plc->experienceCurrent = INT32_MAX - 1;
    plc->CollectExperience(5);
    EXPECT_EQ(plc->experienceCurrent, INT32_MAX);
    EXPECT_EQ(plc->level, 200);
    EXPECT_EQ(plc->experienceTarget, INT32_MAX);
}

TEST_F(LevelTest, AtMostOneLevelPerCollection) {
    plc->CollectExperience(200); // 175 left, far above the next target of 28
    EXPECT_EQ(plc->level, 1);
    EXPECT_EQ(plc->experienceCurrent, 175);
    // Collecting nothing still runs the level check: 175 is above 28, which leaves 147.
    plc->CollectExperience(0); // the surplus resolves one level at the next pickup
    EXPECT_EQ(plc->level, 2);
    EXPECT_EQ(plc->experienceCurrent, 147);
    EXPECT_EQ(plc->experienceTarget, 41);
}

TEST_F(LevelTest, LevelUpNeverLeavesTheGamePausedWithoutAPanel) {
    // 26 is the smallest amount that passes the first target of 25.
    plc->CollectExperience(26);
    EXPECT_EQ(plc->level, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(LevelTest, DebugKeyFGivesOneTargetOfExperience) {
    world.CreateGameObject("Debug")->AddComponent<DebugManager>();
    // Plays one key press lasting a single frame. EndFrame closes the input frame, so the press is
    // not seen again by the next RunFrames.
    const auto pressF = [&] {
        engine::Input::State() = {};
        engine::Input::State().pressed[static_cast<int>(engine::Key::F)] = true;
        runner.RunFrames(1);
        engine::Input::EndFrame();
    };
    pressF(); // an empty bar only fills up to the target
    EXPECT_EQ(plc->level, 0);
    EXPECT_EQ(plc->experienceCurrent, 25);
    // The bar was full at 25, so another 25 makes 50; one level takes 25 off and leaves 25 of the
    // new target of 28.
    pressF();
    EXPECT_EQ(plc->level, 1);
    EXPECT_EQ(plc->experienceCurrent, 25);
    runner.RunFrames(1); // no press, no experience
    EXPECT_EQ(plc->experienceCurrent, 25);
    // The input state is global, so it is cleared to keep the key from leaking into other tests.
    engine::Input::State() = {};
}

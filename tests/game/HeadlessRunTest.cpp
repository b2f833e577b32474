// A whole headless run on the first level, the player standing still and fighting with the base
// attack alone, and the summary line it ends with.

#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/TempDataManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/Scenario.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace game;

TEST(HeadlessRun, BaseAttackAloneKillsMonstersAndLevelsUp) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunFrames(3600);

    ASSERT_TRUE(TempDataManager::instance);
    ASSERT_TRUE(PlayerLevelController::instance);
    EXPECT_GT(TempDataManager::instance->killMonsterCount, 0);
    EXPECT_GE(PlayerLevelController::instance->level, 1);

    const GameManager& gm = *GameManager::instance;
    const char* states[] = {"Idle", "Win", "Lose"};
    char expected[160];
    std::snprintf(expected, sizeof expected, "run: time=%.2f kills=%d level=%d feathers=%d state=%s",
                  static_cast<double>(gm.gameTimer), TempDataManager::instance->killMonsterCount,
                  PlayerLevelController::instance->level,
                  MoneyManager::instance ? MoneyManager::instance->featherCount : 0,
                  states[static_cast<int>(gm.thisGameState)]);
    EXPECT_EQ(RunSummaryLine(), expected);
    EXPECT_NEAR(gm.gameTimer, 60, 0.1);
}

TEST(HeadlessRun, AShortOneHitLevelIsWonWithTheBaseAttackAlone) {
    // The whole road of a win: waves, the boss, its death, the empty road, the win 2.5 s later.
    auto& switches = engine::LaunchOptions::Current().debugSwitches;
    const auto saved = switches;
    switches = {"shortLevel", "monsterOntHitDead"};
    engine::Random::Seed(22);
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunSeconds(90);
    switches = saved;
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Win);
}

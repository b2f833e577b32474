// Whole headless runs on the first level, the player standing still, the choice panels answered by
// the seeded automatic chooser, and the summary line they end with.

#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/GameFileManager.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/Scenario.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/pause/GameWinPanel.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace game;

TEST(HeadlessRun, AMinuteOfPlayAnswersEveryLevelUpAndEndsWithItsSummaryLine) {
    // The player stands still; every level-up and relic token pauses the game until the automatic
    // chooser has picked a cell, so a minute of run time takes a little more than a minute of frames.
    engine::Random::Seed(1);
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunFrames(3600);

    ASSERT_TRUE(TempDataManager::instance);
    ASSERT_TRUE(PlayerLevelController::instance);
    EXPECT_GT(TempDataManager::instance->killMonsterCount, 0);
    EXPECT_GE(PlayerLevelController::instance->level, 1);
    ASSERT_TRUE(UpgradeManager::instance);
    EXPECT_FALSE(UpgradeManager::instance->upgradeSingleList.empty()) << "level-ups were answered";

    const GameManager& gm = *GameManager::instance;
    const char* states[] = {"Idle", "Win", "Lose"};
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "run: time=%.2f kills=%d level=%d feathers=%d state=%s breaths={",
                  static_cast<double>(gm.gameTimer), TempDataManager::instance->killMonsterCount,
                  PlayerLevelController::instance->level,
                  MoneyManager::instance ? MoneyManager::instance->featherCount : 0,
                  states[static_cast<int>(gm.thisGameState)]);
    const std::string line = RunSummaryLine();
    EXPECT_EQ(line.rfind(expected, 0), 0u) << line;
    const std::string& first = UpgradeManager::instance->upgradeSingleList.front().upgradeString;
    EXPECT_NE(line.find(first + ":"), std::string::npos) << line;
    EXPECT_NE(line.find(" relics={"), std::string::npos) << line;
    EXPECT_GT(gm.gameTimer, 50);
    EXPECT_LT(gm.gameTimer, 60);
}

// The line printed when the window closes on the title after a run is that run's, not the title's.
TEST(HeadlessRun, BackOnTheTitleTheSummaryLineIsTheRunJustPlayed) {
    engine::Random::Seed(1);
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunFrames(1800);
    ASSERT_GT(TempDataManager::instance->killMonsterCount, 0);
    const int kills = TempDataManager::instance->killMonsterCount;
    const float time = GameManager::instance->gameTimer;
    GameManager::instance->BackToTitle();
    scenario.RunSeconds(2);
    ASSERT_EQ(scenario.World().SceneName(), "title");
    // The run goes on under the half second of the closing mask, so it is read as it leaves.
    float lineTime = 0;
    int lineKills = 0, lineLevel = 0;
    const std::string line = RunSummaryLine();
    ASSERT_EQ(std::sscanf(line.c_str(), "run: time=%f kills=%d level=%d", &lineTime, &lineKills, &lineLevel),
              3)
        << line;
    EXPECT_GE(lineTime, time);
    EXPECT_LT(lineTime, time + 0.6f);
    EXPECT_GE(lineKills, kills);
    EXPECT_GE(lineLevel, 1);

    // A new world (a new start of the game) does not inherit it.
    Scenario fresh;
    ASSERT_TRUE(fresh.Load("title"));
    EXPECT_EQ(RunSummaryLine().rfind("run: time=0.00 kills=0", 0), 0u) << RunSummaryLine();
}

TEST(HeadlessRun, FiveMinutesWithTheAutomaticChooserNeverStallAndReplayTheSame) {
    auto run = []() {
        engine::Random::Seed(1);
        Scenario scenario;
        EXPECT_TRUE(scenario.Load("game"));
        scenario.RunFrames(18000);
        const GameManager* gm = GameManager::instance.Get();
        EXPECT_TRUE(gm);
        // A run still going has played on through every panel (each holds the run for a little over
        // half a second, so 18,000 frames hold a little less than 300 s of run time); a stalled one
        // would stand at a panel. It goes on to 300 s within a few more frames.
        if (gm && gm->thisGameState == GameManager::GameState::Idle) {
            EXPECT_GE(gm->gameTimer, 280);
            for (int i = 0;
                 i < 40 && gm->thisGameState == GameManager::GameState::Idle && gm->gameTimer < 300; ++i)
                scenario.RunFrames(60);
            if (gm->thisGameState == GameManager::GameState::Idle) {
                EXPECT_GE(gm->gameTimer, 300);
            }
        }
        return RunSummaryLine();
    };
    const std::string first = run();
    EXPECT_EQ(run(), first);
    EXPECT_EQ(first.find("breaths={}"), std::string::npos) << first;
}

TEST(HeadlessRun, AShortOneHitLevelIsWon) {
    // The whole road of a win: waves, the boss, its death, the empty road, the win panel 2.5 s
    // later with the run's settlement, and the catch banked once.
    auto& switches = engine::LaunchOptions::Current().debugSwitches;
    const auto saved = switches;
    switches = {"shortLevel", "monsterOntHitDead"};
    engine::Random::Seed(1);
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    const int bank = GameFileManager::Live()->currentGameFile.featherCount;
    scenario.RunSeconds(90);
    switches = saved;
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Win);

    const GameSettlePanel* settle = nullptr;
    for (engine::Component* c : scenario.World().Components())
        if (auto* s = dynamic_cast<GameSettlePanel*>(c); s && s->IsAlive()) settle = s;
    ASSERT_TRUE(settle && settle->contentText);
    ASSERT_TRUE(settle->gameObject()->Parent()->GetComponent<GameWinPanel>());
    // The block shows the run as it stood at the win; the summary line, read later, has the same
    // kills and feathers and a run timer that has gone on counting since.
    const int kills = TempDataManager::instance->killMonsterCount;
    const int feathers = MoneyManager::instance->featherCount;
    const std::string& text = settle->contentText->text;
    int minutes = -1, secondsPart = -1;
    ASSERT_EQ(std::sscanf(text.c_str(), "存活时间：%d:%d", &minutes, &secondsPart), 2) << text;
    const int seconds = minutes * 60 + secondsPart;
    EXPECT_EQ(text, GameSettlePanel::SettlementText(static_cast<float>(seconds), kills, feathers));
    EXPECT_LE(seconds, GameManager::instance->gameTimer);
    const std::string line = RunSummaryLine();
    EXPECT_NE(line.find(" kills=" + std::to_string(kills) + " "), std::string::npos) << line;
    EXPECT_NE(line.find(" feathers=" + std::to_string(feathers) + " "), std::string::npos) << line;
    EXPECT_EQ(GameFileManager::Live()->currentGameFile.featherCount, bank + feathers);
}

TEST(HeadlessRun, AllTenWaterBreathsKillClearlyMoreThanTheBaseAttackAndReplayTheSame) {
    auto run = [](bool waterBreaths) {
        auto& preset = engine::LaunchOptions::Current().breathLevels;
        if (waterBreaths)
            for (int i = 1; i <= 10; ++i)
                preset.emplace_back("water " + std::to_string(i), 3);
        engine::Random::Seed(1);
        Scenario scenario;
        EXPECT_TRUE(scenario.Load("game"));
        preset.clear();
        // A quarter of a minute: the base run's first level-up, which would teach it a breath, comes
        // later.
        scenario.RunFrames(900);
        EXPECT_TRUE(waterBreaths || UpgradeManager::instance->upgradeSingleList.empty())
            << "base attack alone";
        return std::make_pair(TempDataManager::instance->killMonsterCount, RunSummaryLine());
    };
    const auto [baseKills, baseLine] = run(false);
    const auto [kills, line] = run(true);
    EXPECT_GT(kills, baseKills * 5 / 4) << line << " against " << baseLine;
    EXPECT_EQ(run(true).second, line);
}

TEST(HeadlessRun, EachFamilyFromFireToBloodAtLevelThreeKillsMoreThanTheBaseAttackAndReplaysTheSame) {
    auto run = [](const std::string& family) {
        auto& preset = engine::LaunchOptions::Current().breathLevels;
        if (!family.empty())
            for (int i = 1; i <= 5; ++i)
                preset.emplace_back(family + " " + std::to_string(i), 3);
        engine::Random::Seed(1);
        Scenario scenario;
        EXPECT_TRUE(scenario.Load("game"));
        preset.clear();
        scenario.RunFrames(900); // a quarter of a minute, before the base run learns a breath
        return std::make_pair(TempDataManager::instance->killMonsterCount, RunSummaryLine());
    };
    const auto [baseKills, baseLine] = run("");
    for (const char* family : {"fire", "wind", "flower", "blood"}) {
        const auto [kills, line] = run(family);
        EXPECT_GT(kills, baseKills) << line << " against " << baseLine;
        EXPECT_NE(line.find(std::string("breaths={") + family + " 1:"), std::string::npos) << line;
        EXPECT_EQ(run(family).second, line);
    }
}

TEST(HeadlessRun, AShortLevelIsWonWithLightningAndBeastBreathsTheSameWayTwice) {
    auto& options = engine::LaunchOptions::Current();
    // Put back for the tests that follow, however this one ends.
    struct Restore {
        engine::LaunchOptions saved = engine::LaunchOptions::Current();
        ~Restore() { engine::LaunchOptions::Current() = saved; }
    } restore;
    options.debugSwitches = {"shortLevel"};
    options.breathLevels.clear();
    for (const char* key : {"lightning 1", "lightning 2", "lightning 3", "lightning 4", "lightning 5",
                            "lightning 6", "lightning 7", "beast 1", "beast 2"})
        options.breathLevels.emplace_back(key, 3);
    std::string lines[2];
    for (std::string& line : lines) {
        engine::Random::Seed(1);
        Scenario scenario;
        ASSERT_TRUE(scenario.Load("game"));
        scenario.RunSeconds(60);
        ASSERT_TRUE(GameManager::instance);
        EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Win);
        line = RunSummaryLine();
    }
    EXPECT_EQ(lines[0], lines[1]);
}

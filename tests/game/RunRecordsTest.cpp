// The best run of every character and level: which run is better, when a record is replaced, how a
// damaged records file is set aside, and a run that ends keeping its record and recording.

#include "game/save/RunRecords.h"
#include "SaveTestSupport.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "game/manager/GameManager.h"
#include "game/scenario/Scenario.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/records/RecordsPanel.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace game;

namespace {

BestRun Made(bool won, float seconds, const char* character = "01 tan", const char* level = "01 level one") {
    BestRun r;
    r.character = character;
    r.level = level;
    r.won = won;
    r.seconds = seconds;
    return r;
}

} // namespace

TEST(RunRecords, AWinBeatsAnyLossThenTheFasterWinAndTheLongerLoss) {
    struct Case {
        BestRun a, b;
        bool better;
    };
    const Case cases[] = {
        {Made(true, 900), Made(false, 1200), true}, {Made(false, 1200), Made(true, 900), false},
        {Made(true, 300), Made(true, 400), true},   {Made(true, 400), Made(true, 300), false},
        {Made(false, 400), Made(false, 300), true}, {Made(false, 300), Made(false, 400), false},
        {Made(true, 300), Made(true, 300), false},  {Made(false, 300), Made(false, 300), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunRecords::Better(c.a, c.b), c.better)
            << c.a.won << c.a.seconds << " vs " << c.b.won << c.b.seconds;

    RunRecords records;
    EXPECT_TRUE(records.Offer(Made(false, 200)));
    EXPECT_FALSE(records.Offer(Made(false, 150))) << "a shorter loss keeps the record";
    EXPECT_TRUE(records.Offer(Made(true, 600)));
    EXPECT_FALSE(records.Offer(Made(false, 5000)));
    EXPECT_TRUE(records.Offer(Made(true, 500)));
    EXPECT_TRUE(records.Offer(Made(false, 10, "02 qi"))) << "each character and level has its own";
    ASSERT_EQ(records.Entries().size(), 2u);
    EXPECT_EQ(records.Find("01 tan", "01 level one")->seconds, 500);

    // The table reads back as it was written.
    std::string problems;
    const auto again = RunRecords::FromJsonText(records.ToJsonText(), problems);
    ASSERT_TRUE(again) << problems;
    EXPECT_EQ(again->Entries(), records.Entries());
}

TEST(RunRecords, ARecordingIsAPlainFileNameOfOurOwnAndAnotherNameIsNotFollowed) {
    EXPECT_EQ(RunRecords::ReplayKeyFor("01 tan", "03 level three"), "best-01_tan-03_level_three.rep");
    EXPECT_TRUE(engine::PrefStore::ValidKey(RunRecords::ReplayKeyFor("../../etc", "a/b\\c")));
    std::string problems;
    const auto read = RunRecords::FromJsonText(
        R"({"bestRuns":[{"character":"01 tan","level":"01 level one","won":true,"seconds":10,"kills":3,
            "levelReached":2,"date":"2027-01-05","replay":"../gameFile.txt"}]})",
        problems);
    ASSERT_TRUE(read) << problems;
    EXPECT_EQ(read->Entries().at(0).replayKey, "") << "a record names only its own recording";
    for (
        const char* bad :
        {"[]", R"({"bestRuns":[{"character":"01 tan"}]})",
         R"({"bestRuns":[{"character":"a","level":"b","won":true,"seconds":-1,"kills":0,"levelReached":0}]})"})
        EXPECT_FALSE(RunRecords::FromJsonText(bad, problems)) << bad;
}

using RunRecordsStore = gametest::ScratchSaveFixture;

TEST_F(RunRecordsStore, ADamagedRecordsFileIsSetAsideWithALineAndANewTableStarts) {
    engine::SetLogQuiet(true);
    { std::ofstream(dir / "records.txt") << "{\"bestRuns\": [ damaged"; }
    std::string notice;
    const RunRecords records = RunRecords::Load(*prefs, notice);
    EXPECT_TRUE(records.Entries().empty());
    EXPECT_NE(notice.find("damaged"), std::string::npos) << notice;
    bool keptAside = false;
    for (const auto& f : std::filesystem::directory_iterator(dir))
        if (f.path().filename().string().rfind("records", 0) == 0 && f.path().filename() != "records.txt")
            keptAside = true;
    EXPECT_TRUE(keptAside) << "the damaged text is kept beside the save";
}

TEST_F(RunRecordsStore, ARunThatEndsKeepsItsRecordAndRecordingOnlyWhenItIsBetter) {
    engine::Random::Seed(3);
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunSeconds(2);
    RunRecords::playersRun = [] { return true; };
    struct Unhook {
        ~Unhook() { RunRecords::playersRun = nullptr; }
    } unhook;

    GameManager& gm = *GameManager::instance;
    gm.gameTimer = 100;
    gm.GameLose();
    EXPECT_EQ(RunRecords::LastEnd(), RunRecords::EndResult::First);
    RunRecords::RunRecorded("first run's frames");
    std::string notice;
    const BestRun* best = nullptr;
    RunRecords records = RunRecords::Load(*prefs, notice);
    best = records.Find("01 tan", "01 level one");
    ASSERT_TRUE(best);
    EXPECT_FALSE(best->won);
    EXPECT_EQ(best->seconds, 100);
    EXPECT_EQ(best->date.size(), 10u) << best->date;
    EXPECT_EQ(best->replayKey, RunRecords::ReplayKeyFor("01 tan", "01 level one"));
    EXPECT_EQ(prefs->GetString(best->replayKey), "first run's frames");

    // A shorter loss leaves the record and its recording alone; a win replaces both.
    gm.thisGameState = GameManager::GameState::Idle;
    gm.gameTimer = 50;
    gm.GameLose();
    EXPECT_EQ(RunRecords::LastEnd(), RunRecords::EndResult::None);
    RunRecords::RunRecorded("second run's frames");
    records = RunRecords::Load(*prefs, notice);
    EXPECT_EQ(records.Find("01 tan", "01 level one")->seconds, 100);
    EXPECT_EQ(prefs->GetString(RunRecords::ReplayKeyFor("01 tan", "01 level one")), "first run's frames");

    gm.thisGameState = GameManager::GameState::Idle;
    gm.gameTimer = 80;
    gm.GameWinEvent();
    EXPECT_EQ(RunRecords::LastEnd(), RunRecords::EndResult::Beaten);
    EXPECT_EQ(RunRecords::Load(*prefs, notice).Find("01 tan", "01 level one")->replayKey, "")
        << "no recording is named before it has ended";
    RunRecords::RunRecorded("third run's frames");
    records = RunRecords::Load(*prefs, notice);
    EXPECT_TRUE(records.Find("01 tan", "01 level one")->won);
    EXPECT_EQ(prefs->GetString(RunRecords::ReplayKeyFor("01 tan", "01 level one")), "third run's frames");
    EXPECT_TRUE(notice.empty()) << notice;
}

TEST_F(RunRecordsStore, TheRecordsScreenListsEveryBestRunAndKeepsAnUnplayableRecordingsButtonOff) {
    engine::SetLogQuiet(true);
    RunRecords records;
    for (const char* level : {"01 level one", "02 level two"}) {
        BestRun run = Made(true, 200, "01 tan", level);
        run.replayKey = RunRecords::ReplayKeyFor(run.character, run.level);
        records.Offer(run);
    }
    prefs->SetString(RunRecords::kKey, records.ToJsonText());
    prefs->SetString(RunRecords::ReplayKeyFor("01 tan", "01 level one"), "not a recording");

    Scenario scenario;
    ASSERT_TRUE(scenario.Load("title"));
    scenario.RunFrames(2);
    ASSERT_TRUE(TitleCanvas::instance);
    TitleCanvas::instance->RecordsButtonClick();
    scenario.RunFrames(2);
    RecordsPanel* panel = RecordsPanel::instance.Get();
    ASSERT_TRUE(panel && panel->gameObject()->ActiveInHierarchy());
    ASSERT_EQ(panel->rowList.size(), 2u);
    for (auto& ref : panel->rowList) {
        RecordsRow* row = ref.Get();
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->playable) << row->run.level << ": damaged or missing";
        EXPECT_FALSE(row->watchButton->GetComponent<engine::ui::Button>()->interactable);
        row->WatchButtonClick();
    }
    EXPECT_FALSE(RecordsPanel::TakeWatchRequest()) << "nothing unplayable is asked for";
    EXPECT_EQ(panel->rowList[0]->watchText->text, "录像损坏");
    EXPECT_EQ(panel->rowList[1]->watchText->text, "无录像");
    panel->BackButtonClick();
    EXPECT_TRUE(TitleCanvas::instance->AtRest());
}

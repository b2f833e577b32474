// How a run is paused, ended and left, driven through the real battle scene by pointer presses and
// keys: the pause panel, the end panels with their settlement, the scene change behind the mask
// and the boss's slow motion.

#include "UiPress.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "game/life/CharacterLife.h"
#include "game/logic/SceneChangeCanvas.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/logic/TimeSlowDownLogic.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/save/GameFileManager.h"
#include "game/scenario/Scenario.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/pause/GameLosePanel.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/pause/GameWinPanel.h"
#include "game/ui/pause/PausePanel.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"

#include <gtest/gtest.h>

using engine::Key;
using engine::Time;
using gametest::Click;
using namespace game;

namespace {

struct RunFlow : ::testing::Test {
    Scenario scenario;

    void SetUp() override {
        ASSERT_TRUE(scenario.Load("game"));
        scenario.RunSeconds(0.6); // the first scene has been uncovered
    }
    GameManager& Gm() { return *GameManager::instance; }
    int Round() { return GameFileManager::Live()->currentGameFile.roundIndex; }
    int Bank() { return GameFileManager::Live()->currentGameFile.featherCount; }
    engine::GameObject* PauseButton() { return GameCanvas::instance->gameObject()->Find("pauseButton"); }
    static engine::GameObject* Button(engine::Component* panel, const char* name) {
        return panel ? panel->gameObject()->Find(std::string("card/") + name) : nullptr;
    }
    void Press(Key key) { gametest::PressKey(scenario.Runner(), key); }
    template <class T>
    int Live() {
        int n = 0;
        for (engine::Component* c : scenario.World().Components())
            if (c->IsAlive() && dynamic_cast<T*>(c)) ++n;
        return n;
    }
    template <class T>
    T* First() {
        for (engine::Component* c : scenario.World().Components())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) return t;
        return nullptr;
    }
    void KillPlayer() { Player::instance->GetComponent<CharacterLife>()->Hitted(1000000); }
    Monster* SpawnBoss() {
        MonsterManager& mm = *MonsterManager::instance;
        mm.spawnSpeed = 0;
        mm.waveIndex = 1000000; // past the last wave: the next tick brings the boss
        mm.SpawnMonster();
        Monster* boss = mm.monsterList.back();
        EXPECT_TRUE(boss->bossMonster);
        scenario.RunFrames(1);
        return boss;
    }
};

} // namespace

TEST_F(RunFlow, OnePausePanelHoweverOftenThePauseIsAskedFor) {
    Click(PauseButton());
    EXPECT_EQ(Time::TimeScale(), 0);
    Click(PauseButton()); // the panel lies over the button now
    GameCanvas::instance->PauseButtonClick();
    scenario.RunFrames(1);
    EXPECT_EQ(Live<PausePanel>(), 1);

    Press(Key::Escape); // Escape on the open panel resumes
    EXPECT_EQ(Live<PausePanel>(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    Press(Key::P);
    Press(Key::P);
    EXPECT_EQ(Live<PausePanel>(), 0);
    Press(Key::Escape);
    EXPECT_EQ(Live<PausePanel>(), 1);
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(RunFlow, ResumeRestoresFullSpeed) {
    Click(PauseButton());
    scenario.RunFrames(1);
    const float timer = Gm().gameTimer;
    scenario.RunSeconds(1);
    EXPECT_EQ(Gm().gameTimer, timer);
    Click(Button(PausePanel::instance.Get(), "resumeButton"));
    EXPECT_FALSE(PausePanel::instance);
    EXPECT_EQ(Time::TimeScale(), 1);
    scenario.RunSeconds(1);
    EXPECT_NEAR(Gm().gameTimer - timer, 1, 0.05);
}

TEST_F(RunFlow, NoPauseUnderAPauseOfAnotherKindOrAfterTheEnd) {
    // A choice panel stops the game the same way: neither the button nor the keys may resume it.
    Gm().GamePause();
    Click(PauseButton());
    Press(Key::Escape);
    Press(Key::P);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Live<PausePanel>(), 0);
    Gm().GameUnpause();

    KillPlayer();
    Press(Key::Escape);
    EXPECT_EQ(Live<PausePanel>(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
}

// Leaving the window opens the pause panel (and never closes an open one); the player comes back
// to it and resumes with its button. Under a choice panel or after the end nothing opens.
TEST_F(RunFlow, LeavingTheWindowPausesTheFightUnderThePausePanel) {
    Press(Key::Away);
    EXPECT_EQ(Live<PausePanel>(), 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    Press(Key::Away); // away again before resuming: still one panel, still paused
    EXPECT_EQ(Live<PausePanel>(), 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    scenario.RunSeconds(0.5); // the panel has come in
    Click(Button(PausePanel::instance.Get(), "resumeButton"));
    EXPECT_EQ(Live<PausePanel>(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);

    Gm().GamePause(); // as under a choice panel
    Press(Key::Away);
    EXPECT_EQ(Live<PausePanel>(), 0);
    Gm().GameUnpause();
    KillPlayer();
    Press(Key::Away);
    EXPECT_EQ(Live<PausePanel>(), 0);
}

TEST_F(RunFlow, RestartCountsOneRoundEvenWhenPressedTwiceAndStartsAtFullSpeed) {
    const int round = Round();
    KillPlayer();
    auto* lose = First<GameLosePanel>();
    ASSERT_NE(lose, nullptr);
    scenario.RunSeconds(0.2); // the panel has popped in
    Gm().GamePause();         // whatever stopped the old run must not stop the new one
    engine::GameObject* restart = Button(lose, "restartButton");
    Click(restart);
    Click(restart);
    scenario.RunSeconds(0.2);
    Click(restart);
    Gm().RestartGame();
    EXPECT_EQ(Round(), round + 1);

    const GameManager* old = GameManager::instance.Get();
    scenario.RunSeconds(0.4);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_NE(GameManager::instance.Get(), old);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Gm().thisGameState, GameManager::GameState::Idle);
    scenario.RunSeconds(1.2);
    EXPECT_FALSE(SceneChangeLogic::Changing());
    EXPECT_EQ(Round(), round + 1);
    EXPECT_GT(Gm().gameTimer, 0.9f);
}

TEST_F(RunFlow, BackFromThePausePanelLoadsTheTitle) {
    Click(PauseButton());
    const int round = Round();
    Click(Button(PausePanel::instance.Get(), "backButton"));
    EXPECT_EQ(Time::TimeScale(), 1);
    scenario.RunSeconds(0.6);
    EXPECT_EQ(scenario.World().SceneName(), "title");
    EXPECT_FALSE(GameCanvas::instance);
    EXPECT_EQ(Round(), round);
}

TEST_F(RunFlow, ASceneChangeTakesOneAndAHalfRealSecondsWithTheLoadHalfWayIn) {
    Gm().GamePause();
    const GameManager* old = GameManager::instance.Get();
    Gm().RestartGame();
    SceneChangeCanvas* mask = SceneChangeCanvas::instance.Get();
    auto size = [&] { return mask->maskImage->GetComponent<engine::ui::RectTransform>()->sizeDelta; };
    scenario.RunSeconds(0.45);
    EXPECT_EQ(GameManager::instance.Get(), old);
    EXPECT_GT(size().x, 2500);
    scenario.RunSeconds(0.1);
    EXPECT_NE(GameManager::instance.Get(), old);
    EXPECT_EQ(size().x, 3000);
    // Presses meet the mask while it covers the screen.
    Click(PauseButton());
    EXPECT_EQ(Live<PausePanel>(), 0);
    scenario.RunSeconds(0.9);
    EXPECT_TRUE(SceneChangeLogic::Changing());
    scenario.RunSeconds(0.1); // the driver starts with the frame after the request
    EXPECT_FALSE(SceneChangeLogic::Changing());
    EXPECT_EQ(size().x, 0);
    // The new scene brought its own copy of the mask, which gave way to the first one.
    EXPECT_EQ(SceneChangeCanvas::instance.Get(), mask);
    EXPECT_EQ(Live<SceneChangeCanvas>(), 1);
    Click(PauseButton());
    EXPECT_EQ(Live<PausePanel>(), 1);
}

TEST(SceneMask, TheFirstSceneOpensFromCoveredAndTakesNoPressMeanwhile) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    SceneChangeCanvas* mask = SceneChangeCanvas::instance.Get();
    ASSERT_NE(mask, nullptr);
    auto* rt = mask->maskImage->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(rt->sizeDelta.x, 3000);
    EXPECT_EQ(rt->sizeDelta.y, 2200);
    scenario.RunSeconds(0.2);
    EXPECT_TRUE(mask->Covering());
    Click(GameCanvas::instance->gameObject()->Find("pauseButton"));
    EXPECT_FALSE(PausePanel::instance);
    scenario.RunSeconds(0.35);
    EXPECT_FALSE(mask->Covering());
    EXPECT_EQ(rt->sizeDelta.y, 4000);
}

TEST_F(RunFlow, TheFirstEndIsFinal) {
    const int bank = Bank();
    MoneyManager::instance->GetFeather(3);
    // A death, then bullets still in flight clear the road: no win panel, no second banking.
    KillPlayer();
    EXPECT_EQ(Live<GameLosePanel>(), 1);
    EXPECT_EQ(Bank(), bank + 3);
    Gm().GameWin();
    scenario.RunSeconds(3);
    EXPECT_EQ(Gm().thisGameState, GameManager::GameState::Lose);
    EXPECT_EQ(Live<GameWinPanel>(), 0);
    EXPECT_EQ(Bank(), bank + 3);
}

TEST_F(RunFlow, AWonRunStaysWonWhenThePlayerFallsAfterwards) {
    const int bank = Bank();
    MoneyManager::instance->GetFeather(2);
    Gm().GameWinEvent();
    EXPECT_EQ(Live<GameWinPanel>(), 1);
    KillPlayer();
    scenario.RunFrames(2);
    EXPECT_EQ(Gm().thisGameState, GameManager::GameState::Win);
    EXPECT_EQ(Live<GameLosePanel>(), 0);
    EXPECT_EQ(Bank(), bank + 2);
}

TEST_F(RunFlow, EndPanelsCarryTheSettlement) {
    MoneyManager::instance->GetFeather(4);
    scenario.RunSeconds(1.5);
    KillPlayer();
    scenario.RunFrames(1);
    const GameSettlePanel* settle = First<GameSettlePanel>();
    ASSERT_TRUE(settle && settle->contentText);
    EXPECT_EQ(settle->gameObject()->Parent(), First<GameLosePanel>()->gameObject());
    EXPECT_EQ(settle->contentText->text, GameSettlePanel::SettlementText(Gm().gameTimer, 0, 4));
}

TEST(Settlement, ThreeLinesWithTheTimeAsMinutesAndSecondsCutToWholeSeconds) {
    EXPECT_EQ(GameSettlePanel::SettlementText(312.8f, 1540, 23),
              "存活时间：5:12\n击杀怪物：1540\n获得羽毛：23");
    EXPECT_EQ(GameSettlePanel::SettlementText(59.99f, 0, 0), "存活时间：0:59\n击杀怪物：0\n获得羽毛：0");
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case c : {Case{0, "0:00"},
                         {60, "1:00"},
                         {3599.9f, "59:59"},
                         {4500, "75:00"},
                         {-3, "0:00"},
                         {std::numeric_limits<float>::infinity(), "0:00"}})
        EXPECT_EQ(GameSettlePanel::MinutesSeconds(c.seconds), c.shown) << c.seconds;
}

TEST(Settlement, DamageFiguresKeepToFiveCharacters) {
    struct Case {
        int64_t value;
        const char* shown;
    };
    for (const Case c : {Case{0, "0"},
                         {9999, "9999"},
                         {10000, "10.0k"},
                         {12345, "12.3k"},
                         {99999, "99.9k"},
                         {100000, "100k"},
                         {999999, "999k"},
                         {1000000, "1.00M"},
                         {4567890, "4.56M"},
                         {123456789, "123M"},
                         {98765432109, "98.7G"}})
        EXPECT_EQ(GameSettlePanel::ShortNumber(c.value), c.shown) << c.value;
}

// The first level unlocks a character and a level: their announcement waits while the settlement
// is read, unless a button of the win panel is pressed first, which brings it at once.
TEST_F(RunFlow, WinPanelButtonsResumeAndLeaveOnceTheUnlocksAreAnnounced) {
    Gm().GameWinEvent();
    auto* win = First<GameWinPanel>();
    ASSERT_NE(win, nullptr);
    scenario.RunSeconds(0.3); // the pop-in is over
    EXPECT_FALSE(UnlockNewStuffPanel::IsOpen());
    Time::SetTimeScale(0);
    const int round = Round();
    Click(Button(win, "restartButton"));
    EXPECT_EQ(Live<GameWinPanel>(), 1);
    EXPECT_EQ(Round(), round);
    ASSERT_TRUE(UnlockNewStuffPanel::IsOpen());
    UnlockNewStuffPanel::instance->AllChecked();
    scenario.RunSeconds(0.3);
    Click(Button(win, "restartButton"));
    EXPECT_EQ(Live<GameWinPanel>(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Round(), round + 1);
}

// Half a second of scaled time: a pause holds it back, and it comes once the game runs again.
TEST_F(RunFlow, TheWinAnnouncementWaitsWhileTheSettlementIsRead) {
    Gm().GameWinEvent();
    scenario.RunSeconds(0.4);
    EXPECT_FALSE(UnlockNewStuffPanel::IsOpen());
    Time::SetTimeScale(0);
    scenario.RunSeconds(1);
    EXPECT_FALSE(UnlockNewStuffPanel::IsOpen());
    Time::SetTimeScale(1);
    scenario.RunSeconds(0.2);
    EXPECT_TRUE(UnlockNewStuffPanel::IsOpen());
    // Its dim layer covers the whole screen from the first frame; only its card pops in.
    const engine::GameObject* dim = UnlockNewStuffPanel::instance->gameObject();
    EXPECT_FLOAT_EQ(dim->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(dim->LocalRotation(), 0);
}

// ---- slow motion ----

TEST_F(RunFlow, SlowMotionRunsAtFiftyFiveHundredthsForOneRealSecond) {
    TimeSlowDownLogic::NewTimeSlowDownLogic();
    scenario.RunFrames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.55f);
    scenario.RunSeconds(0.9);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.55f);
    scenario.RunSeconds(0.15);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(RunFlow, ThePausesWinOverTheSlowMotion) {
    // The boss dies under a pause (attack shapes tick on real time): the pause holds.
    Monster* boss = SpawnBoss();
    Gm().GamePause();
    boss->characterLife->Hitted(100000000);
    scenario.RunSeconds(1.2);
    EXPECT_EQ(Time::TimeScale(), 0);
    Gm().GameUnpause();

    // A pause taken during the slow motion still holds after it.
    TimeSlowDownLogic::NewTimeSlowDownLogic();
    scenario.RunSeconds(0.3);
    Click(PauseButton());
    EXPECT_EQ(Time::TimeScale(), 0);
    scenario.RunSeconds(1);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(PausePanel::instance);
}

TEST_F(RunFlow, TheBossesDeathStartsTheSlowMotion) {
    Monster* boss = SpawnBoss();
    boss->characterLife->Hitted(100000000);
    scenario.RunFrames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.55f);
    scenario.RunSeconds(1.05);
    EXPECT_EQ(Time::TimeScale(), 1);
}

// ---- keyboard and controller ----

TEST_F(RunFlow, TheArrowsAndReturnWorkThePausePanel) {
    Press(Key::P);
    auto* scope = PausePanel::instance->GetComponent<engine::ui::FocusScope>();
    ASSERT_NE(scope, nullptr);
    Press(Key::Down); // the first press shows the focus on the first button
    EXPECT_EQ(scope->Focused(), Button(PausePanel::instance.Get(), "resumeButton"));
    EXPECT_TRUE(scope->FocusVisible());
    const int round = Round();
    Press(Key::PadDown);
    Press(Key::Return);
    EXPECT_FALSE(PausePanel::instance);
    EXPECT_EQ(Round(), round + 1);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(RunFlow, TheControllersBResumesAndItsAPressesTheEndPanelsButtons) {
    Press(Key::Escape); // the controller's Start arrives as Escape
    ASSERT_TRUE(PausePanel::instance);
    Press(Key::PadB);
    EXPECT_FALSE(PausePanel::instance);
    EXPECT_EQ(Time::TimeScale(), 1);

    KillPlayer();
    scenario.RunSeconds(0.3);
    const int round = Round();
    Press(Key::PadA); // shows the focus on Restart
    Press(Key::PadA);
    EXPECT_EQ(Round(), round + 1);
}

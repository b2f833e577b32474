// Problems with the save reach the window: a save folder that refuses writes, and a damaged save
// found at start-up, each shown in a panel that names the folder and the reason, its text wrapped
// inside the card. A refused write loses nothing: the next write that goes through stores it all.

#include "ContentCopy.h"
#include "TitleTestSupport.h"

#include "engine/ui/RectTransform.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/SaveProblemPanel.h"
#include "game/ui/title/TitleCanvas.h"

#include <fstream>

using game::GameFileManager;
using game::SaveProblemPanel;

namespace {

struct SaveProblemPanelTest : gametest::TitleFixture {
    // A save folder under a plain file, which no write can create: as read-only or full folders
    // do, every write fails (and unlike them, it fails for root too).
    std::filesystem::path blocker = dir / "blocker";
    std::filesystem::path folder = blocker / "save";

    void BlockTheFolder() {
        std::filesystem::create_directories(dir);
        std::ofstream(blocker) << "a file where the folder should be";
        engine::SetLogQuiet(true);
        prefs.emplace(folder);
        engine::PrefStore::SetCurrent(&*prefs);
    }
    void UnblockTheFolder() {
        std::filesystem::remove(blocker);
        std::filesystem::create_directories(folder);
    }
    std::string Shown() {
        SaveProblemPanel* panel = SaveProblemPanel::instance.Get();
        return panel && panel->contentText.Get() ? panel->contentText->text : "";
    }
    // The panel's text wraps within its rectangle, however long the folder's name.
    void ExpectTheTextFits() {
        const engine::ui::Text* text = SaveProblemPanel::instance->contentText.Get();
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->wrap);
        const auto* rt = text->gameObject()->GetComponent<engine::ui::RectTransform>();
        const engine::ui::UiRect r = rt->Rect();
        EXPECT_LE(text->PreferredSize(r.width).y, r.height) << text->text;
    }
};

} // namespace

TEST_F(SaveProblemPanelTest, AFolderThatRefusesWritesIsShownAndTheNextGoodWriteKeepsEverything) {
    BlockTheFolder();
    OpenTitle();
    GameFileManager& save = *GameFileManager::instance;
    save.SaveFeather(7);
    save.UnlockNewLevel("02 level two");
    Run(0.5);
    ASSERT_TRUE(SaveProblemPanel::instance);
    EXPECT_NE(Shown().find(folder.string()), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("Not a directory"), std::string::npos) << Shown();
    ExpectTheTextFits();
    // Told once per spell of failures, not at every write.
    Tap(SaveProblemPanel::instance->gameObject()->Find("card/closeButton"));
    Run(0.5);
    EXPECT_FALSE(SaveProblemPanel::instance);
    save.SaveFeather(1);
    Run(0.5);
    EXPECT_FALSE(SaveProblemPanel::instance);
    EXPECT_FALSE(save.writeProblem.empty());

    // The folder comes back: the next change writes the whole record, the failed ones' too.
    UnblockTheFolder();
    save.SaveFeather(2);
    EXPECT_TRUE(save.writeProblem.empty());
    std::string error;
    auto stored = game::GameFile::FromJsonText(prefs->GetString("gameFile").value_or(""), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->featherCount, 10);
    EXPECT_TRUE(game::Contains(stored->unlockedLevelList, "02 level two"));
}

// A notice the player has not closed when the scene goes (Start pressed under it) comes back on
// the next scene's canvas, once; a closed one does not.
TEST_F(SaveProblemPanelTest, ANoticeLeftOpenFollowsIntoTheNextScene) {
    BlockTheFolder();
    OpenTitle();
    GameFileManager::instance->SaveFeather(1);
    Run(0.5);
    ASSERT_TRUE(SaveProblemPanel::instance);
    const std::string told = Shown();
    game::GameManager::instance->RestartGame();
    Run(3);
    ASSERT_EQ(World().SceneName(), "game");
    ASSERT_TRUE(SaveProblemPanel::instance);
    EXPECT_EQ(SaveProblemPanel::instance->gameObject()->Parent(), game::GameCanvas::Parent());
    EXPECT_EQ(Shown().find(told), 0u) << Shown();
    Tap(SaveProblemPanel::instance->gameObject()->Find("card/closeButton"));
    Run(0.5);
    game::GameManager::instance->BackToTitle();
    Run(3);
    ASSERT_EQ(World().SceneName(), "title");
    EXPECT_FALSE(SaveProblemPanel::instance);
}

TEST_F(SaveProblemPanelTest, AWriteRefusedInARunIsShownOnTheBattleCanvas) {
    BlockTheFolder();
    scenario = std::make_unique<game::Scenario>();
    ASSERT_TRUE(scenario->Load("game"));
    Run(0.5);
    game::MoneyManager::instance->GetFeather(3);
    game::MoneyManager::instance->SaveFeather();
    Run(0.3);
    ASSERT_TRUE(SaveProblemPanel::instance);
    EXPECT_EQ(SaveProblemPanel::instance->gameObject()->Parent(), game::GameCanvas::Parent());
    EXPECT_NE(Shown().find(folder.string()), std::string::npos) << Shown();
    EXPECT_EQ(GameFileManager::instance->currentGameFile.featherCount, 3);
}

TEST_F(SaveProblemPanelTest, ADamagedSaveIsShownWithItsFolderAndReason) {
    engine::SetLogQuiet(true);
    OpenTitle("{\"featherCount\": [");
    ASSERT_TRUE(SaveProblemPanel::instance);
    EXPECT_NE(Shown().find(dir.string()), std::string::npos) << Shown();
    EXPECT_NE(Shown().find("not JSON"), std::string::npos) << Shown();
    ExpectTheTextFits();
    // Once: a later visit of the title is quiet.
    Tap(SaveProblemPanel::instance->gameObject()->Find("card/closeButton"));
    Run(0.5);
    GameFileManager::instance->SaveGameFile();
    Run(0.5);
    EXPECT_FALSE(SaveProblemPanel::instance);
}

// A run whose level could never be won for missing content, or a scene that is not there, says why
// and ends instead of leaving a headless run (or a player) waiting for ever.
TEST_F(SaveProblemPanelTest, ContentThatStopsPlaySaysSoAndEnds) {
    engine::SetLogQuiet(true);
    gametest::ContentCopy copy;
    const struct {
        const char* file;
        const char* named;
    } levels[] = {
        {"Prefab/Monster/boss1 drum demon.json", "'Prefab/Monster/boss1 drum demon' is not in the content"},
        {"Prefab/bullet/bossDeadBullet.json", "'Prefab/Bullet/bossDeadBullet' is not in the content"},
    };
    for (const auto& c : levels) {
        SaveProblemPanel::ForgetContentProblem();
        copy.TakeAway(c.file);
        {
            game::Scenario run(copy.root);
            ASSERT_TRUE(run.Load("game"));
            run.RunSeconds(0.5);
            ASSERT_TRUE(game::GameManager::instance);
            EXPECT_EQ(game::GameManager::instance->thisGameState, game::GameManager::GameState::Lose)
                << c.file;
            EXPECT_NE(SaveProblemPanel::LastContentProblem().find(c.named), std::string::npos)
                << SaveProblemPanel::LastContentProblem();
            ASSERT_TRUE(SaveProblemPanel::instance) << c.file;
            EXPECT_NE(Shown().find(c.named), std::string::npos) << Shown();
        }
        copy.PutBack(c.file);
    }

    // Without the battle scene, Start brings the title back with the reason.
    SaveProblemPanel::ForgetContentProblem();
    copy.TakeAway("Scenes/game.json");
    scenario = std::make_unique<game::Scenario>(copy.root);
    ASSERT_TRUE(scenario->Load("title"));
    Run(0.5);
    game::TitleCanvas::instance->StartButtonClick();
    Run(3);
    EXPECT_EQ(World().SceneName(), "title");
    EXPECT_FALSE(World().SceneLoadFailed());
    EXPECT_NE(SaveProblemPanel::LastContentProblem().find("the scene 'game'"), std::string::npos);
    ASSERT_TRUE(SaveProblemPanel::instance);
    EXPECT_NE(Shown().find("the scene 'game'"), std::string::npos) << Shown();
    scenario.reset();
    copy.PutBack("Scenes/game.json");
    SaveProblemPanel::ForgetContentProblem();
}

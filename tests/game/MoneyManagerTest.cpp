/*
 * Checks how the feather counter of a scene and the banked count in the save affect each other,
 * which depends on the scene's name. In "game" the counter starts at 0 and is added to the bank by
 * SaveFeather; in "title" it starts as a copy of the bank, and spending lowers both. The tests
 * also look in the stored save text, so a change held only in memory would fail.
 */
#include "SaveTestSupport.h"

#include "engine/HeadlessRunner.h"
#include "game/manager/MoneyManager.h"

using game::GameFileManager;
using game::MoneyManager;

namespace {
struct MoneyManagerTest : gametest::SaveFixture {
    MoneyManager* money = nullptr;
    // The save owner and the currency of a scene, started as the scene starts.
    GameFileManager* LoadScene(const std::string& name, int bankedFeathers) {
        GameFileManager* save = NewManager();
        save->currentGameFile.featherCount = bankedFeathers;
        // Stands in for a real scene: loading any name creates just the manager and keeps a
        // pointer to it for the test. The bank is filled before this, so the manager finds it when
        // it starts.
        world->sceneLoader = [this](engine::World& w, const std::string&) {
            money = w.CreateGameObject("money")->AddComponent<MoneyManager>();
            return true;
        };
        EXPECT_TRUE(world->LoadSceneNow(name));
        // One frame lets the manager start up, which is when it settles its counter for the scene.
        engine::HeadlessRunner(*world).RunFrames(1);
        return save;
    }
};
} // namespace

TEST_F(MoneyManagerTest, ARunsFeathersAreBankedOnceWhenItEnds) {
    GameFileManager* save = LoadScene("game", 10);
    EXPECT_EQ(money->featherCount, 0);
    for (int i = 0; i < 3; ++i)
        money->GetFeather(1);
    EXPECT_EQ(save->currentGameFile.featherCount, 10); // nothing banked during the run
    money->SaveFeather();
    EXPECT_EQ(save->currentGameFile.featherCount, 13);
    EXPECT_NE(Stored().find(R"("featherCount":13)"), std::string::npos);
}

// A bank at the top that a run adds to stays at the top, saved so, rather than wrapping to
// -2147483641.
TEST_F(MoneyManagerTest, AFullBankStaysFullAfterARun) {
    GameFileManager* save = LoadScene("game", INT32_MAX);
    // One below the limit, so the first of the six feathers fills the counter and the other five
    // must leave it there.
    money->featherCount = INT32_MAX - 1;
    for (int i = 0; i < 6; ++i)
        money->GetFeather(1);
    EXPECT_EQ(money->featherCount, INT32_MAX);
    money->SaveFeather();
    EXPECT_EQ(save->currentGameFile.featherCount, INT32_MAX);
    EXPECT_NE(Stored().find(R"("featherCount":2147483647)"), std::string::npos);
}

TEST_F(MoneyManagerTest, TitleCounterMirrorsTheBankAndPurchasesWriteThrough) {
    GameFileManager* save = LoadScene("title", 7);
    EXPECT_EQ(money->featherCount, 7);
    money->SpentFeather(5);
    EXPECT_EQ(money->featherCount, 2);
    EXPECT_EQ(save->currentGameFile.featherCount, 2);
    EXPECT_NE(Stored().find(R"("featherCount":2)"), std::string::npos);
}

// In a scene that is neither the run nor the title, the bank of 7 must not reach the counter.
TEST_F(MoneyManagerTest, OtherScenesKeepTheDesignersValues) {
    LoadScene("sample", 7);
    EXPECT_EQ(money->featherCount, 0);
    EXPECT_EQ(money->goldCount, 0);
}

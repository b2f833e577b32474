// The title scene as a player meets it: the start button, the screens it switches between.

#include "TitleTestSupport.h"

#include "game/manager/GameManager.h"

using namespace game;

namespace {
struct TitleScreenTest : gametest::TitleFixture {};
} // namespace

TEST_F(TitleScreenTest, StartFromAFreshSaveCountsARoundAndLoadsTheRun) {
    OpenTitle();
    ASSERT_EQ(World().SceneName(), "title");
    EXPECT_EQ(Save().roundIndex, 0);
    Tap("TitleCanvas/titlePanel/startButton");
    Run(2);
    EXPECT_EQ(World().SceneName(), "game");
    EXPECT_EQ(Save().roundIndex, 1);
    EXPECT_NE(Stored().find(R"("roundIndex":1)"), std::string::npos);
}

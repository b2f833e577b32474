#include "TitleTestSupport.h"

#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "game/autoplay/AttractMode.h"

using gametest::TitleFixture;

namespace {

struct AttractModeTest : TitleFixture {
    game::AttractMode attract;

    // Frames at 60 a second, the attract mode told of a person only on the first when asked.
    void Frames(double seconds, bool personActsFirst = false) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            attract.Frame(engine::Input::State(), personActsFirst && i == 0, 1.0f / 60);
            scenario->RunFrames(1);
            engine::Input::EndFrame();
        }
    }
    std::string Scene() { return World().SceneName(); }
};

} // namespace

TEST_F(AttractModeTest, ALeftAloneTitleShowsADemoThatNeverTouchesTheSave) {
    OpenTitle(R"({"featherCount":25})");
    const std::string before = *prefs->GetString("gameFile");

    Frames(20);
    Frames(15, /*personActsFirst=*/true); // a touch at 20 s starts the wait again
    EXPECT_EQ(Scene(), "title");
    EXPECT_FALSE(attract.Playing());

    Frames(20); // 35 s since that touch
    EXPECT_TRUE(attract.Playing());
    EXPECT_EQ(Scene(), "game");
    Frames(30); // the demo plays (a round counted and feathers caught on the scratch copy only)
    EXPECT_EQ(*prefs->GetString("gameFile"), before);

    Frames(3, /*personActsFirst=*/true);
    EXPECT_FALSE(attract.Playing());
    EXPECT_EQ(Scene(), "title");
    EXPECT_EQ(*prefs->GetString("gameFile"), before);
    EXPECT_EQ(Save().roundIndex, 0);
    EXPECT_EQ(Save().featherCount, 25);
}

// A player reading another screen of the title, or a panel open on it, is still there: the demo
// waits for the bare title, and its 30 seconds start when the player is back on it.
TEST_F(AttractModeTest, NoDemoWhileAnotherScreenOrAPanelIsOpen) {
    for (const char* button : {"upgradeButton", "trainingButton", "libraryButton", "optionsButton"}) {
        SCOPED_TRACE(button);
        scenario.reset();
        OpenTitle();
        Tap(std::string("TitleCanvas/titlePanel/") + button);
        Frames(35);
        EXPECT_FALSE(attract.Playing());
        EXPECT_EQ(Scene(), "title");
        Press(engine::Key::Escape); // back on the bare title
        Frames(25);
        EXPECT_FALSE(attract.Playing());
        Frames(10);
        EXPECT_TRUE(attract.Playing());
        Frames(3, /*personActsFirst=*/true);
        EXPECT_EQ(Scene(), "title");
    }
}

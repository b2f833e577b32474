// A run played in the window by pushed SDL events is recorded, then played back headless in a new
// world: the two must end in the same place, to the bit.

#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/replay/ReplaySession.h"
#include "game/player/Player.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    std::string summary;
    engine::Vector3 player;
    std::string save;
};

struct ReplayTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("replay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        engine::PrefStore::SetCurrent(nullptr);
        engine::Input::State() = {};
        fs::remove_all(dir);
    }

    static void Push(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    static Outcome Read(engine::PrefStore& prefs) {
        Outcome o;
        o.summary = game::RunSummaryLine();
        if (game::Player* p = game::Player::instance.Get()) o.player = p->gameObject()->Position();
        o.save = prefs.GetString("gameFile").value_or("");
        return o;
    }
};

} // namespace

TEST_F(ReplayTest, AWindowedRunPlaysBackHeadlessToTheSameEnd) {
    engine::ReplayHeader header;
    header.contentDigest = "test";
    std::string file;
    Outcome played;
    {
        engine::Random::Seed(11);
        engine::PrefStore prefs(dir / "played");
        engine::PrefStore::SetCurrent(&prefs);
        game::Scenario s;
        ASSERT_TRUE(s.Load("game"));
        platform::CommandLine options;
        options.runUnfocused = true; // the dummy display never gives focus
        options.frames = 40;
        platform::SdlApp app(s.World(), s.Content(), options);
        std::string error;
        ASSERT_TRUE(app.Open(error)) << error;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::ReplayRecorder recorder(header);
        app.Record(&recorder);
        // Walk right, then up-left, then drag the on-screen joystick down.
        Push(SDL_KEYDOWN, SDL_SCANCODE_D);
        ASSERT_EQ(app.Run(), 0);
        Push(SDL_KEYUP, SDL_SCANCODE_D);
        Push(SDL_KEYDOWN, SDL_SCANCODE_W);
        Push(SDL_KEYDOWN, SDL_SCANCODE_A);
        ASSERT_EQ(app.Run(), 0);
        Push(SDL_KEYUP, SDL_SCANCODE_W);
        Push(SDL_KEYUP, SDL_SCANCODE_A);
        Mouse(SDL_MOUSEBUTTONDOWN, 540, 1400);
        Mouse(SDL_MOUSEMOTION, 560, 1600);
        ASSERT_EQ(app.Run(), 0);
        Mouse(SDL_MOUSEBUTTONUP, 560, 1600);
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(recorder.FrameCount(), 160u);
        played = Read(prefs);
        file = recorder.Finish();
    }
    engine::ReplayReadResult recording = engine::ReadReplay(file);
    ASSERT_EQ(recording.error, "");
    Outcome replayed;
    {
        engine::Random::Seed(11);
        engine::PrefStore prefs(dir / "replayed");
        engine::PrefStore::SetCurrent(&prefs);
        game::Scenario s;
        ASSERT_TRUE(s.Load("game"));
        platform::CommandLine options;
        platform::HeadlessApp app(s.World(), s.Content(), options);
        engine::ReplayPlayer player(std::move(recording.frames));
        app.Replay(&player);
        ASSERT_EQ(app.Run(), 0);
        EXPECT_TRUE(player.Done());
        replayed = Read(prefs);
    }
    EXPECT_EQ(replayed.summary, played.summary);
    EXPECT_EQ(replayed.save, played.save);
    EXPECT_EQ(replayed.player.x, played.player.x);
    EXPECT_EQ(replayed.player.y, played.player.y);
    // The scripted input really moved the player off the road's centre line.
    EXPECT_NE(played.player.x, 0.0f);
}

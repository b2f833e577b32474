// A run played in the window by pushed SDL events is recorded, then played back headless in a new
// world: the two must end in the same place, to the bit.

#include "../ScratchDir.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/SdlApp.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/replay/FrameDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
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
    fs::path dir = testsupport::ScratchDir(std::string("replay-") +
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

    // Opens a window on `scene` and records what `script(app, scenario)` plays in it (it pushes SDL
    // events and runs the app, `framesPerRun` frames a run); `read` looks at the end, then the
    // recording is written into `file`.
    template <class Script, class Read>
    void RecordInWindow(const char* scene, uint64_t seed, uint64_t framesPerRun, Script script, Read read,
                        std::string& file) {
        engine::Random::Seed(seed);
        engine::PrefStore prefs(dir / "played");
        engine::PrefStore::SetCurrent(&prefs);
        game::Scenario s;
        ASSERT_TRUE(s.Load(scene));
        platform::CommandLine options;
        options.runUnfocused = true; // the dummy display never gives focus
        options.frames = framesPerRun;
        platform::SdlApp app(s.World(), s.Content(), options);
        std::string error;
        ASSERT_TRUE(app.Open(error)) << error;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine::ReplayHeader header;
        header.contentDigest = "test";
        engine::ReplayRecorder recorder(header);
        app.Driver().Record(&recorder);
        script(app, s);
        read(s, prefs, recorder);
        file = recorder.Finish();
    }
    // Plays `file` back headless in a new world on `scene`; `read` looks at the end.
    template <class Read>
    void PlayBackHeadless(const std::string& file, const char* scene, uint64_t seed, Read read) {
        engine::ReplayReadResult recording = engine::ReadReplay(file);
        ASSERT_EQ(recording.error, "");
        engine::Random::Seed(seed);
        engine::PrefStore prefs(dir / "replayed");
        engine::PrefStore::SetCurrent(&prefs);
        game::Scenario s;
        ASSERT_TRUE(s.Load(scene));
        platform::CommandLine options;
        platform::HeadlessApp app(s.World(), s.Content(), options);
        const size_t frames = recording.frames.size();
        app.Driver().Replay(std::move(recording.frames), engine::FrameDriver::AtEnd::Stop);
        ASSERT_EQ(app.Run(), 0);
        EXPECT_FALSE(app.Driver().Replaying()); // every frame was played
        EXPECT_GT(frames, 0u);
        read(s, prefs);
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
    std::string file;
    Outcome played;
    RecordInWindow(
        "game", 11, 40,
        [](platform::SdlApp& app, game::Scenario&) {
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
        },
        [&](game::Scenario&, engine::PrefStore& prefs, engine::ReplayRecorder& recorder) {
            EXPECT_EQ(recorder.FrameCount(), 160u);
            played = Read(prefs);
        },
        file);
    Outcome replayed;
    PlayBackHeadless(file, "game", 11,
                     [&](game::Scenario&, engine::PrefStore& prefs) { replayed = Read(prefs); });
    EXPECT_EQ(replayed.summary, played.summary);
    EXPECT_EQ(replayed.save, played.save);
    EXPECT_EQ(replayed.player.x, played.player.x);
    EXPECT_EQ(replayed.player.y, played.player.y);
    // The scripted input really moved the player off the road's centre line.
    EXPECT_NE(played.player.x, 0.0f);
}

// A wheel turn moves a list, and so what a later tap lands on: it is recorded with the pointers and
// a replay turns the same list as far.
TEST_F(ReplayTest, AWheelTurnInTheLibraryPlaysBackToTheSameScroll) {
    const std::string listPath = "TitleCanvas/libraryPanel/breathLibraryPanel/list";
    auto at = [](game::Scenario& s, const std::string& path) -> engine::GameObject* {
        const size_t slash = path.find('/');
        engine::GameObject* root = s.World().Find(path.substr(0, slash));
        return root ? root->Find(path.substr(slash + 1)) : nullptr;
    };
    auto centre = [&at](game::Scenario& s, const std::string& path) {
        engine::ui::UiSystem::UpdateLayout(s.World());
        engine::GameObject* go = at(s, path);
        EXPECT_TRUE(go) << path;
        return go ? engine::ui::RectTransform::PlacementOf(*go).CenterPoint() : engine::Vector2{};
    };
    auto listY = [&](game::Scenario& s) {
        engine::ui::UiSystem::UpdateLayout(s.World());
        engine::GameObject* content = at(s, listPath + "/content");
        return content ? content->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y : -1.0f;
    };
    std::string file;
    float playedY = 0, topY = 0;
    RecordInWindow(
        "title", 3, 80, // the title opens from behind its mask
        [&](platform::SdlApp& app, game::Scenario& s) {
            ASSERT_EQ(app.Run(), 0);
            const engine::Vector2 library = centre(s, "TitleCanvas/titlePanel/libraryButton");
            Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(library.x), static_cast<int>(library.y));
            Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(library.x), static_cast<int>(library.y));
            ASSERT_EQ(app.Run(), 0);
            topY = listY(s);
            const engine::Vector2 list = centre(s, listPath);
            SDL_Event move{};
            move.type = SDL_MOUSEMOTION;
            move.motion.x = static_cast<int>(list.x);
            move.motion.y = static_cast<int>(list.y);
            SDL_PushEvent(&move);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.y = -2; // towards the user: down the list
            SDL_PushEvent(&wheel);
            ASSERT_EQ(app.Run(), 0);
        },
        [&](game::Scenario& s, engine::PrefStore&, engine::ReplayRecorder&) { playedY = listY(s); }, file);
    EXPECT_GT(playedY, topY); // the wheel really turned the list
    float replayedY = -1;
    PlayBackHeadless(file, "title", 3, [&](game::Scenario& s, engine::PrefStore&) { replayedY = listY(s); });
    EXPECT_EQ(replayedY, playedY);
}

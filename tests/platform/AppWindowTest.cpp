/*
 * Runs the whole SdlApp for one frame and checks how its fullscreen keys change the remembered
 * window settings. The fixture sets up a preference store in a scratch directory, a world with a
 * camera and a limit of one frame. RunWith opens the app, queues the key presses, runs it and
 * parses what is then in the store. The current store and the input state are global, so they are
 * set before each test and cleared after it.
 */
#include "../ScratchDir.h"
#include "platform/app/SdlApp.h"
#include "platform/app/WindowPrefs.h"

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The windowed game on SDL's dummy display: events are pushed before a short run and the
// remembered window settings are read back from the preference store.
struct AppWindowTest : ::testing::Test {
    // Named after the running test, so that two tests do not share a store.
    fs::path dir = testsupport::ScratchDir(std::string("window-") +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::PrefStore> prefs;
    engine::World world;
    engine::ContentStore content{TEST_FIXTURE_DIR "/content"};
    platform::CommandLine options;

    void SetUp() override {
        fs::remove_all(dir);
        prefs = std::make_unique<engine::PrefStore>(dir);
        engine::PrefStore::SetCurrent(prefs.get());
        world.CreateGameObject("camera")->AddComponent<engine::Camera>();
        options.frames = 1;
        engine::Input::State() = {};
    }
    void TearDown() override {
        // The global pointer is cleared first, because `prefs` is destroyed along with the
        // fixture.
        engine::PrefStore::SetCurrent(nullptr);
        engine::Input::State() = {};
        fs::remove_all(dir);
    }

    static void Key(SDL_Scancode code, Uint16 mod, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }

    // Runs one frame with the given keys and returns the window settings it left behind.
    platform::WindowPrefs RunWith(std::initializer_list<SDL_Scancode> f11s, bool altEnter) {
        platform::SdlApp app(world, content, options);
        std::string error;
        EXPECT_TRUE(app.Open(error)) << error;
        // Opening a window queues events of its own. They are dropped so that the run sees the
        // keys pushed below.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (altEnter) {
            Key(SDL_SCANCODE_RETURN, KMOD_LALT);
            Key(SDL_SCANCODE_RETURN, KMOD_LALT, /*repeat=*/true);
        }
        for (SDL_Scancode c : f11s)
            Key(c, KMOD_NONE);
        EXPECT_EQ(app.Run(), 0);
        // Read while the app is still alive, so the settings must be stored by the end of Run and
        // not by the destructor.
        auto text = prefs->GetString(platform::WindowPrefs::kKey);
        return text ? platform::WindowPrefs::Parse(*text) : platform::WindowPrefs();
    }
};

} // namespace

TEST_F(AppWindowTest, AltEnterTogglesFullscreenWithoutPressingReturn) {
    platform::WindowPrefs after = RunWith({}, /*altEnter=*/true);
    EXPECT_TRUE(after.fullscreen); // the held repeat does not toggle it back
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Return));
}

TEST_F(AppWindowTest, LeavingFullscreenKeepsTheWindowedSize) {
    // Stored before the app opens, so this is the size it starts from. The two F11 presses go into
    // fullscreen and out again within one frame, and the fullscreen size must not replace 600 by
    // 900.
    prefs->SetString(platform::WindowPrefs::kKey, R"({"width":600,"height":900,"fullscreen":false})");
    platform::WindowPrefs after = RunWith({SDL_SCANCODE_F11, SDL_SCANCODE_F11}, false);
    EXPECT_FALSE(after.fullscreen);
    EXPECT_EQ(after.width, 600);
    EXPECT_EQ(after.height, 900);
}

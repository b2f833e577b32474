/*
 * Drives the title and game scenes against a recording sound backend and checks which clips were
 * started, in what order and at what volume. The tests open the title, move between scenes through
 * GameManager, and let time run before they look, since fades and scene changes need it. Starts
 * and volume are checked apart, because a clip started in silence still counts as a start.
 */
#include "AudioTestSupport.h"
#include "TitleTestSupport.h"

#include "engine/Audio.h"
#include "game/manager/BgmManager.h"
#include "game/manager/GameManager.h"

using game::BgmManager;
using game::GameManager;

namespace {

struct BgmManagerTest : gametest::TitleFixture {
    // As a member this is built after the fixture base and destroyed before it, so the backend is
    // taken away while the base still exists.
    gametest::RecordingAudioScope sound;
    const std::vector<std::string>& Started() const { return sound.audio.music; }
    static float Volume() { return engine::Audio::MusicVolume(); }
    // Looks at root objects only: a manager placed under a parent would not be counted.
    int Managers() {
        int n = 0;
        for (engine::GameObject* go : World().RootObjects())
            n += go->GetComponent<BgmManager>() != nullptr;
        return n;
    }
};

const std::string kTitle = "Audio/Music/title";
const std::string kFight = "Audio/Music/fight";

} // namespace

TEST_F(BgmManagerTest, WithMusicOffScenesStillChangeTheClipSilentlyAndTurningItOnFadesInWithoutARestart) {
    OpenTitle(R"({"bgm": false})");
    EXPECT_TRUE(Started().empty()); // the first clip starts after the 1 s fade out
    Run(0.6);
    EXPECT_EQ(Started(), (std::vector<std::string>{kTitle}));
    EXPECT_EQ(Volume(), 0);
    BgmManager* first = BgmManager::Live();

    GameManager::instance->RestartGame();
    Run(3);
    // One request before the scene change and one as the game scene starts: each restarts the clip.
    EXPECT_EQ(Started(), (std::vector<std::string>{kTitle, kFight, kFight}));
    EXPECT_EQ(Volume(), 0);
    EXPECT_TRUE(engine::Audio::MusicPlaying());
    EXPECT_EQ(BgmManager::Live(), first); // the game scene's own copy removed itself
    EXPECT_EQ(Managers(), 1);

    Save().bgm = true;
    BgmManager::Live()->PlayBgm();
    // Halfway through the one-second fade the volume is about 0.5; the next 0.6 s goes past its
    // end, so full volume can be compared exactly.
    Run(0.5);
    EXPECT_NEAR(Volume(), 0.5f, 0.05f);
    Run(0.6);
    EXPECT_EQ(Volume(), 1);
    EXPECT_EQ(Started().size(), 3u); // faded in, not restarted
}

TEST_F(BgmManagerTest, AWinFadesTheMusicToSilenceWhilePausedAndTheNextChangeStartsTheRightClip) {
    OpenTitle();
    Run(2);
    EXPECT_EQ(Started(), (std::vector<std::string>{kTitle}));
    EXPECT_EQ(Volume(), 1);

    GameManager::instance->RestartGame();
    Run(3);
    EXPECT_EQ(engine::Audio::CurrentMusic(), kFight);
    EXPECT_EQ(Volume(), 1);
    GameManager::instance->GamePause();
    GameManager::instance->GameWinEvent();
    // Just longer than the fade. The game is paused here, so the fade has to run on time that the
    // pause does not stop.
    Run(1.1);
    EXPECT_EQ(Volume(), 0);
    EXPECT_TRUE(engine::Audio::MusicPlaying()); // still running, silently
    EXPECT_EQ(engine::Audio::CurrentMusic(), kFight);

    GameManager::instance->GameUnpause();
    GameManager::instance->BackToTitle();
    // The win left the volume at 0, so reaching 1 again shows that the scene change also undoes
    // that fade.
    Run(3);
    EXPECT_EQ(Started().back(), kTitle);
    EXPECT_EQ(engine::Audio::CurrentMusic(), kTitle);
    EXPECT_EQ(Volume(), 1);
}

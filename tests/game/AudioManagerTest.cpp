#include "AudioTestSupport.h"
#include "SaveTestSupport.h"

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/Random.h"
#include "game/manager/AudioManager.h"

#include <fstream>
#include <map>

using game::AudioManager;

namespace {

// A content folder with a few clips (the service is a recorder, so the files stay empty).
struct AudioManagerTest : gametest::SaveFixture {
    std::filesystem::path root = dir / "content";
    std::optional<engine::ContentStore> content;
    gametest::RecordingAudioScope sound;
    AudioManager* am = nullptr;
    game::GameFileManager* save = nullptr;

    void SetUp() override {
        SaveFixture::SetUp();
        for (const char* file :
             {"Audio/hit.wav", "Audio/tovrel_ui-audio/Audio/click1.ogg", "Audio/blood/a.ogg",
              "Audio/blood/b.ogg", "Audio/blood/c.ogg", "Audio/empty/notes.txt"}) {
            std::filesystem::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "";
        }
        content.emplace(root);
        engine::ContentStore::SetCurrent(&*content);
        save = NewManager();
        am = world->CreateGameObject("Managers")->AddComponent<AudioManager>();
    }
    void TearDown() override {
        engine::ContentStore::SetCurrent(nullptr);
        SaveFixture::TearDown();
    }
    int Sources() const {
        int n = 0;
        for (engine::GameObject* go : world->RootObjects())
            n += go->name == "audioSource";
        return n;
    }
    void Run(double seconds) { engine::HeadlessRunner(*world).RunSeconds(seconds); }
};

} // namespace

TEST_F(AudioManagerTest, EachSoundGetsItsOwnShortLivedSourceAndTheSecondFolderAnswersToo) {
    AudioManager::PlayClip("hit");
    AudioManager::PlayClip("click1"); // only in the interface folder
    AudioManager::PlayClip("no such sound");
    EXPECT_EQ(sound.audio.clips,
              (std::vector<std::string>{"Audio/hit", "Audio/tovrel_ui-audio/Audio/click1"}));
    EXPECT_EQ(Sources(), 2);
    Run(1.2); // the clip's 0.25 s and one more second
    EXPECT_EQ(Sources(), 2);
    Run(0.1);
    EXPECT_EQ(Sources(), 0);
}

TEST_F(AudioManagerTest, ASteadyStreamOfSoundsReusesTheObjectsOfSoundsThatEnded) {
    // A hit every 0.1 s, each object living 1.25 s: about 13 at once, and no more are ever built.
    auto play = [&](int sounds) {
        for (int i = 0; i < sounds; ++i) {
            AudioManager::PlayClip("hit");
            Run(0.1);
        }
    };
    play(30);
    const uint64_t built = world->FreshClones();
    EXPECT_GE(built, 12u); // clones of one template, built while their number grew
    const size_t clips = sound.audio.clips.size();
    play(30);
    EXPECT_EQ(world->FreshClones(), built);
    EXPECT_EQ(sound.audio.clips.size(), clips + 30); // every one still sounds
    EXPECT_GE(Sources(), 12);
    EXPECT_LE(Sources(), 14);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffNothingReachesTheService) {
    save->currentGameFile.audio = false;
    AudioManager::PlayClip("hit");
    AudioManager::PlayClip("click1");
    AudioManager::PlayRandomClip("blood");
    EXPECT_TRUE(sound.audio.clips.empty());
    EXPECT_EQ(Sources(), 0);
    save->currentGameFile.audio = true; // read at the moment a sound would play
    AudioManager::PlayClip("hit");
    EXPECT_EQ(sound.audio.clips.size(), 1u);
}

TEST_F(AudioManagerTest, ABurstOfOneClipInOneFrameSoundsOnceAndItsVoicesAreCapped) {
    for (int i = 0; i < 50; ++i)
        AudioManager::PlayClip("hit");
    EXPECT_EQ(sound.audio.clips.size(), 1u);
    EXPECT_EQ(Sources(), 1);          // dropped sounds make no object
    AudioManager::PlayClip("click1"); // another clip has voices of its own
    EXPECT_EQ(sound.audio.clips.size(), 2u);
    // A hit every frame: never more than the cap at once (each rings 0.25 s).
    for (int frame = 0; frame < 60; ++frame) {
        AudioManager::PlayClip("hit");
        Run(1.0 / 60);
    }
    const size_t hits = std::count(sound.audio.clips.begin(), sound.audio.clips.end(), "Audio/hit");
    EXPECT_LE(hits, 1 + 60 * engine::Audio::kVoicesPerClip / 15); // 0.25 s = 15 frames per voice
    EXPECT_GE(hits, 8u);
}

TEST_F(AudioManagerTest, RandomClipsAreEvenlyDrawnAndAnEmptyFolderPlaysNothing) {
    std::map<std::string, int> picks;
    const int draws = 3000;
    for (int seed = 1; seed <= draws; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        sound.audio.clips.clear();
        AudioManager::PlayRandomClip("blood");
        ASSERT_EQ(sound.audio.clips.size(), 1u) << seed;
        ++picks[sound.audio.clips[0]];
        Run(0.3); // past the end of the clip, so every draw finds a free voice
    }
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [clip, n] : picks)
        EXPECT_NEAR(n, draws / 3, 110) << clip; // four standard deviations

    // A burst of deaths: the variants share one cap, so at most three splashes ring at once.
    sound.audio.clips.clear();
    for (int i = 0; i < 20; ++i) {
        AudioManager::PlayRandomClip("blood");
        Run(0.05);
    }
    // One second of 0.25 s splashes, three at a time: twelve, where the three variants' own caps
    // alone would let all twenty through.
    EXPECT_EQ(sound.audio.clips.size(), 12u);
    Run(0.3);

    sound.audio.clips.clear();
    AudioManager::PlayRandomClip("empty"); // a folder whose only file is no clip
    AudioManager::PlayRandomClip("none");
    EXPECT_TRUE(sound.audio.clips.empty());
    EXPECT_EQ(AudioManager::RandomIndex(0), -1);
}

/*
 * Checks the static engine::Audio facade, and AudioSource on top of it, against a backend that
 * writes down the calls it gets. The facade keeps the current music, its volume and the player's
 * levels itself, so it works with no backend and can hand its state to a new one. Calls travel
 * from a source through the facade to the backend, with volumes clamped and scaled on the way.
 * Since that state outlives a test, the fixture sets the levels before each one and stops the
 * music, restores its volume and detaches the backend afterwards.
 */
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Tweens.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the game asked the speakers to do.
class RecordingAudio final : public engine::AudioBackend {
public:
    std::vector<std::string> calls;
    // -1 is outside the range of volumes and so means that none has been set yet.
    float musicVolume = -1;
    bool playing = false;

    void PlayClip(std::string_view key, float volume) override {
        // std::to_string gives six decimals, so the first four characters keep two of them: 0.25
        // becomes "0.250000" and then "0.25".
        calls.push_back("clip " + std::string(key) + " " + std::to_string(volume).substr(0, 4));
    }
    // A length of 0 stands for an unknown key.
    float ClipLength(std::string_view key) override { return key == "Audio/hit" ? 0.5f : 0; }
    void PlayMusic(std::string_view key, bool loop) override {
        calls.push_back("music " + std::string(key) + (loop ? " loop" : " once"));
        playing = true;
    }
    void StopMusic() override {
        calls.push_back("stop");
        playing = false;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool MusicPlaying() const override { return playing; }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

class AudioFacade : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::SetBackend(&backend);
        engine::Audio::SetEffectsLevel(1);
        engine::Audio::SetMusicLevel(1);
    }
    void TearDown() override {
        engine::Audio::StopMusic();
        engine::Audio::SetMusicVolume(1);
        // Detached last, so that StopMusic still reaches the backend, and before the fixture
        // destroys it, so that the facade keeps no dangling pointer.
        engine::Audio::SetBackend(nullptr);
    }
    RecordingAudio backend;
};

} // namespace

TEST(AudioSilent, EveryCallIsSafeWithoutABackend) {
    engine::Audio::SetBackend(nullptr);
    engine::Audio::PlayClip("Audio/hit");
    engine::Audio::PlayClip("Audio/../../etc/passwd"); // keys are never paths
    EXPECT_EQ(engine::Audio::ClipLength("Audio/hit"), 0);
    engine::Audio::PlayMusic("Audio/title");
    // With no device to ask, the answer comes from the facade's own record of the music.
    EXPECT_TRUE(engine::Audio::MusicPlaying());
    EXPECT_EQ(engine::Audio::CurrentMusic(), "Audio/title");
    engine::Audio::SetMusicVolume(3);
    EXPECT_EQ(engine::Audio::MusicVolume(), 1);
    engine::Audio::StopMusic();
    EXPECT_FALSE(engine::Audio::MusicPlaying());
    EXPECT_EQ(engine::Audio::CurrentMusic(), "");
}

TEST_F(AudioFacade, ClipsPassThroughWithClampedVolume) {
    engine::Audio::PlayClip("Audio/hit");
    engine::Audio::PlayClip("Audio/hit", -2);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"clip Audio/hit 1.00", "clip Audio/hit 0.00"}));
    EXPECT_EQ(engine::Audio::ClipLength("Audio/hit"), 0.5f);
}

TEST_F(AudioFacade, ThePlayersLevelsScaleEffectsAndMusicButNotTheFadesOwnVolume) {
    engine::Audio::SetEffectsLevel(0.5f);
    // The effects level multiplies the clip's own volume: 0.5 * 0.5 = 0.25.
    engine::Audio::PlayClip("Audio/hit", 0.5f);
    engine::Audio::SetMusicVolume(0.8f);
    engine::Audio::SetMusicLevel(0.5f);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"clip Audio/hit 0.25"}));
    // The device gets 0.8 * 0.5 = 0.4, while MusicVolume below still gives back 0.8. A fade that
    // reads the volume and writes it again is thus not scaled twice.
    EXPECT_FLOAT_EQ(backend.musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(engine::Audio::MusicVolume(), 0.8f);
    engine::Audio::SetEffectsLevel(1);
    engine::Audio::SetMusicLevel(1);
}

TEST_F(AudioFacade, MusicVolumeIsKeptAcrossClipsAndBackends) {
    engine::Audio::SetMusicVolume(0.25f);
    engine::Audio::PlayMusic("Audio/fight", false);
    EXPECT_EQ(backend.musicVolume, 0.25f);
    RecordingAudio other;
    engine::Audio::SetBackend(&other);
    EXPECT_EQ(other.musicVolume, 0.25f); // a new device starts at the volume the game set
    // `other` is a local that dies before TearDown runs, so the facade must let go of it here. The
    // check below also shows that switching back does not start the music again.
    engine::Audio::SetBackend(&backend);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"music Audio/fight once"}));
}

TEST_F(AudioFacade, MusicSourceFadesThroughAVolumeTween) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("bgm");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->music = true;
    source->loop = true;
    source->clip = "Audio/title";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"music Audio/title loop"}));

    engine::DOFloat(
        source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, 0, 1)
        .SetUpdate(true)
        .SetEase(engine::Ease::Linear);
    engine::Time::SetTimeScale(0); // a paused game still fades its music
    // Five ticks of 0.1 s are half of the one-second fade, so the volume is halfway from 1 to 0.
    // Tick also carries the source's new volume on to the backend.
    for (int i = 0; i < 5; ++i)
        world.Tick(0.1f);
    EXPECT_NEAR(backend.musicVolume, 0.5f, 1e-3f);
    // Six ticks rather than five bring the total to 1.1 s, past the end of the fade despite float
    // rounding.
    for (int i = 0; i < 6; ++i)
        world.Tick(0.1f);
    EXPECT_EQ(backend.musicVolume, 0);
    EXPECT_TRUE(source->IsPlaying()); // faded out, still playing

    go->SetActive(false);
    EXPECT_EQ(backend.calls.back(), "stop");
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFacade, OneShotSourcePlaysOnceAtItsVolume) {
    engine::World world;
    auto* source = world.CreateGameObject("audioSource")->AddComponent<engine::AudioSource>();
    source->clip = "Audio/hit";
    source->volume = 0.5f;
    source->Play();
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"clip Audio/hit 0.50"}));
    EXPECT_EQ(source->ClipLength(), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The clip is 0.5 s long, so after 0.6 s the source counts as finished. The recording backend
    // is not told about the end; the source works it out from the clip's length.
    for (int i = 0; i < 6; ++i)
        world.Tick(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

#include "../ScratchDir.h"
#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// A mono 16-bit PCM WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& file, int rate, float seconds) {
    auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    put32(o, 36 + samples * 2);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1); // PCM
    put16(o, 1); // mono
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(o, 0);
}

} // namespace

TEST(AudioMixer, TheLimiterPassesQuietSamplesAndBendsLoudOnesBelowFullScale) {
    using platform::MixerAudio;
    EXPECT_EQ(MixerAudio::Limit(0.5f), 0.5f);
    EXPECT_EQ(MixerAudio::Limit(-MixerAudio::kLimiterKnee), -MixerAudio::kLimiterKnee);
    float last = MixerAudio::kLimiterKnee;
    for (float x = 0.85f; x < 1.6f; x += 0.05f) { // rising, never reaching full scale
        const float y = MixerAudio::Limit(x);
        EXPECT_GT(y, last) << x;
        EXPECT_LT(y, 1) << x;
        EXPECT_EQ(MixerAudio::Limit(-x), -y);
        last = y;
    }
}

// Runs on SDL's dummy sound device, so no speaker is needed.
TEST(AudioMixer, ClipsLoadByKeyAndMissingOnesAreReportedOnce) {
    std::filesystem::path root = testsupport::ScratchDir("breathroad-audio-test");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Audio");
    WriteWav(root / "Audio" / "hit.wav", 22050, 0.5f);
    engine::ContentStore content(root);

    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // the environment may name no driver
    std::string error;
    auto audio = platform::MixerAudio::Open(content, error);
    if (!audio) GTEST_SKIP() << "no sound device: " << error;

    EXPECT_NEAR(audio->ClipLength("Audio/hit"), 0.5f, 0.01f);
    EXPECT_NEAR(audio->ClipLength("audio/HIT"), 0.5f, 0.01f); // keys ignore letter case
    // Each one-shot plays at its own volume; once every channel is busy the rest are dropped.
    for (int i = 0; i < platform::MixerAudio::kChannels + 2; ++i)
        audio->PlayClip("Audio/hit", 0.7f);
    EXPECT_EQ(Mix_Playing(-1), platform::MixerAudio::kChannels);
    for (int c = 0; c < platform::MixerAudio::kChannels; ++c)
        EXPECT_EQ(Mix_Volume(c, -1), 45) << c; // 0.7 of full, mixed at half for the limiter's headroom
    Mix_HaltChannel(-1);

    engine::SetLogQuiet(true);
    int before = engine::ErrorCount();
    audio->PlayClip("Audio/none", 1);
    audio->PlayClip("Audio/none", 1);
    audio->PlayClip("../outside", 1);
    EXPECT_EQ(audio->ClipLength("Audio/none"), 0);
    EXPECT_EQ(engine::ErrorCount() - before, 2); // each missing key once
    audio->PlayMusic("Audio/none", true);
    EXPECT_FALSE(audio->MusicPlaying());
    engine::SetLogQuiet(false);

    audio->PlayMusic("Audio/hit", true);
    EXPECT_TRUE(audio->MusicPlaying());
    audio->SetPaused(true);
    audio->SetPaused(false);
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
    audio.reset();
    std::filesystem::remove_all(root);
}

#include "../ScratchDir.h"
#include "engine/Audio.h"
#include "engine/ContentStore.h"
#include "engine/World.h"
#include "game/manager/AudioManager.h"
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr size_t kFrameBytes = 4; // 16-bit stereo

std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The largest step between two neighbouring samples of one channel in [from, to) frames.
int LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    int step = 0;
    for (size_t f = from + 1; f < to && f * 2 + 1 < s.size(); ++f)
        for (size_t c = 0; c < 2; ++c)
            step = std::max(step, std::abs(s[f * 2 + c] - s[(f - 1) * 2 + c]));
    return step;
}

} // namespace

// A minute of the fight music with a burst of fifty hits in one frame, mixed by the real mixer
// into a file through SDL's disk sound driver (as fast as it can mix), then measured: nothing may
// reach full scale, and the music's loop point may not jump more than the music does elsewhere.
// BREATHROAD_RECORDING=FILE keeps the raw render (16-bit stereo at 44.1 kHz) for listening.
TEST(AudioRecording, FightMusicAndFiftyHitsInOneFrameStayBelowFullScale) {
    std::filesystem::path file = testsupport::ScratchDir("breathroad-recording");
    file += ".raw";
    if (const char* keep = std::getenv("BREATHROAD_RECORDING")) file = keep;
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);

    engine::ContentStore content(GAME_SOURCE_DIR "/content");
    engine::ContentStore::SetCurrent(&content);
    std::string error;
    auto mixer = platform::MixerAudio::Open(content, error);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
    if (!mixer) {
        engine::ContentStore::SetCurrent(nullptr);
        GTEST_SKIP() << "no disk sound driver: " << error;
    }
    engine::Audio::SetBackend(mixer.get());
    engine::Audio::SetEffectsLevel(1);
    engine::Audio::SetMusicLevel(1);
    engine::Audio::SetMusicVolume(1);

    auto bytes = [&file] {
        std::error_code ec;
        auto n = std::filesystem::file_size(file, ec);
        return ec ? uintmax_t{0} : n;
    };
    auto waitFor = [&](double seconds) {
        const uintmax_t want = static_cast<uintmax_t>(seconds * kRate) * kFrameBytes;
        for (int i = 0; i < 6000 && bytes() < want; ++i)
            SDL_Delay(5);
    };
    size_t loopFrames = 0; // the fight loop's length
    if (auto ogg = content.FindFile("Audio/Music/fight", {"ogg"}))
        if (Mix_Music* m = Mix_LoadMUS(ogg->string().c_str())) {
            loopFrames = static_cast<size_t>(std::llround(Mix_MusicDuration(m) * kRate));
            Mix_FreeMusic(m);
        }
    ASSERT_GT(loopFrames, 0u);
    const uintmax_t musicStartsAt = bytes() / kFrameBytes;
    engine::Audio::PlayMusic("Audio/Music/fight", true);
    waitFor(static_cast<double>(musicStartsAt) / kRate + 10);
    const uintmax_t hitsAt = bytes() / kFrameBytes;
    {
        engine::World world; // one frame of a fight: fifty monsters struck at once
        world.CreateGameObject("Managers")->AddComponent<game::AudioManager>();
        for (int i = 0; i < 50; ++i)
            game::AudioManager::PlayClip("hit");
    }
    waitFor(static_cast<double>(musicStartsAt) / kRate + 62);
    engine::Audio::StopMusic();
    engine::Audio::SetBackend(nullptr);
    mixer.reset();
    engine::ContentStore::SetCurrent(nullptr);

    std::vector<int16_t> s = ReadSamples(file);
    const size_t frames = s.size() / 2;
    ASSERT_GT(frames, static_cast<size_t>(60 * kRate));
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    size_t hitFrom = static_cast<size_t>(hitsAt), hitTo = hitFrom + kRate; // the hits, with room to spare
    int hitPeak = 0;
    for (size_t f = hitFrom; f < hitTo && f < frames; ++f)
        hitPeak = std::max(
            {hitPeak, std::abs(static_cast<int>(s[f * 2])), std::abs(static_cast<int>(s[f * 2 + 1]))});
    std::printf("recording: %.1f s, peak %.1f dBFS (%d), around the fifty hits %.1f dBFS\n",
                static_cast<double>(frames) / kRate, 20 * std::log10(peak / 32768.0), peak,
                20 * std::log10(hitPeak / 32768.0));
    // Well below full scale, and below the limiter's knee: it had nothing to bend.
    EXPECT_LT(peak, static_cast<int>(platform::MixerAudio::kLimiterKnee * 32768))
        << "the mix came near full scale";

    // Where the loop begins again, the step between samples is one the music takes anyway.
    size_t firstSound = 0;
    while (firstSound < frames && s[firstSound * 2] == 0 && s[firstSound * 2 + 1] == 0)
        ++firstSound;
    const size_t seam = firstSound + loopFrames;
    ASSERT_LT(seam + 100, frames);
    const int seamStep = LargestStep(s, seam - 20, seam + 20);
    const int musicStep = LargestStep(s, hitTo, seam - 100);
    std::printf("recording: loop point step %d, largest step elsewhere %d\n", seamStep, musicStep);
    EXPECT_LE(seamStep, musicStep);
    if (!std::getenv("BREATHROAD_RECORDING")) std::filesystem::remove(file);
}

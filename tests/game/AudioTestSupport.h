#pragma once
// A sound service that records what the game asked of it, installed for one test.

#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gametest {

class RecordingAudio final : public engine::AudioBackend {
public:
    std::vector<std::string> clips; // keys of one-shots, in the order played
    std::vector<std::string> music; // keys of music starts
    bool playing = false;

    void PlayClip(std::string_view key, float) override { clips.emplace_back(key); }
    float ClipLength(std::string_view) override { return 0.25f; }
    void PlayMusic(std::string_view key, bool) override {
        music.emplace_back(key);
        playing = true;
    }
    void StopMusic() override { playing = false; }
    void SetMusicVolume(float) override {}
    bool MusicPlaying() const override { return playing; }
    void SetPaused(bool) override {}
};

// Installs the recorder with the player's levels at full, and takes it away again.
struct RecordingAudioScope {
    RecordingAudio audio;
    RecordingAudioScope() {
        engine::Audio::SetBackend(&audio);
        engine::Audio::SetEffectsLevel(1);
        engine::Audio::SetMusicLevel(1);
    }
    ~RecordingAudioScope() {
        engine::Audio::StopMusic();
        engine::Audio::SetMusicVolume(1);
        engine::Audio::SetBackend(nullptr);
    }
};

} // namespace gametest

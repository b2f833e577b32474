#include "engine/Audio.h"

#include "engine/Math.h"

namespace engine {

namespace {

class SilentAudio final : public AudioBackend {
public:
    void PlayClip(std::string_view, float) override {}
    float ClipLength(std::string_view) override { return 0; }
    void PlayMusic(std::string_view, bool) override { playing_ = true; }
    void StopMusic() override { playing_ = false; }
    void SetMusicVolume(float) override {}
    bool MusicPlaying() const override { return playing_; }
    void SetPaused(bool) override {}

private:
    bool playing_ = false;
};

SilentAudio silent;
AudioBackend* backend = &silent;
float musicVolume = 1;
std::string currentMusic;

} // namespace

void Audio::SetBackend(AudioBackend* b) {
    backend = b ? b : &silent;
    backend->SetMusicVolume(musicVolume);
}

AudioBackend& Audio::Backend() {
    return *backend;
}

void Audio::PlayClip(std::string_view key, float volume) {
    backend->PlayClip(key, Clamp01(volume));
}
float Audio::ClipLength(std::string_view key) {
    return backend->ClipLength(key);
}

void Audio::PlayMusic(std::string_view key, bool loop) {
    currentMusic.assign(key);
    backend->SetMusicVolume(musicVolume);
    backend->PlayMusic(key, loop);
}

void Audio::StopMusic() {
    currentMusic.clear();
    backend->StopMusic();
}

void Audio::SetMusicVolume(float volume) {
    volume = Clamp01(volume);
    if (volume == musicVolume) return;
    musicVolume = volume;
    backend->SetMusicVolume(volume);
}

float Audio::MusicVolume() {
    return musicVolume;
}
bool Audio::MusicPlaying() {
    return backend->MusicPlaying();
}
const std::string& Audio::CurrentMusic() {
    return currentMusic;
}
void Audio::SetPaused(bool paused) {
    backend->SetPaused(paused);
}

} // namespace engine

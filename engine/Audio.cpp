#include "engine/Audio.h"

#include "engine/Context.h"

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

SilentAudio silent; // stateless but for its playing flag: one serves every process user

Context::AudioState& state() {
    return TheContext().audio;
}
AudioBackend& backend() {
    AudioBackend* b = state().backend;
    return b ? *b : silent;
}

} // namespace

void Audio::SetBackend(AudioBackend* b) {
    state().backend = b;
    backend().SetMusicVolume(state().musicVolume);
}

AudioBackend& Audio::Backend() {
    return backend();
}

void Audio::PlayClip(std::string_view key, float volume) {
    backend().PlayClip(key, Clamp01(volume));
}
float Audio::ClipLength(std::string_view key) {
    return backend().ClipLength(key);
}

void Audio::PlayMusic(std::string_view key, bool loop) {
    state().currentMusic.assign(key);
    backend().SetMusicVolume(state().musicVolume);
    backend().PlayMusic(key, loop);
}

void Audio::StopMusic() {
    state().currentMusic.clear();
    backend().StopMusic();
}

void Audio::SetMusicVolume(float volume) {
    volume = Clamp01(volume);
    if (volume == state().musicVolume) return;
    state().musicVolume = volume;
    backend().SetMusicVolume(volume);
}

float Audio::MusicVolume() {
    return state().musicVolume;
}
bool Audio::MusicPlaying() {
    return backend().MusicPlaying();
}
const std::string& Audio::CurrentMusic() {
    return state().currentMusic;
}
void Audio::SetPaused(bool paused) {
    backend().SetPaused(paused);
}

} // namespace engine

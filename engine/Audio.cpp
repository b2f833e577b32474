#include "engine/Audio.h"

#include "engine/Context.h"

#include "engine/Math.h"
#include "engine/World.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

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

// When each voice of one clip ends and when the last one started, in real seconds of the world.
struct ClipVoices {
    double ends[Audio::kVoicesPerClip] = {};
    double lastStart = -1e9;
};
// Kept by the world whose clock the voices are counted on.
struct VoiceTable {
    std::map<std::string, ClipVoices, std::less<>> voices; // by the key as the game wrote it
};

SilentAudio silent; // stateless but for its playing flag: one serves every process user

Context::AudioState& state() {
    return TheContext().audio;
}
AudioBackend& backend() {
    AudioBackend* b = state().backend;
    return b ? *b : silent;
}

void PushMusicVolume() {
    backend().SetMusicVolume(state().musicVolume * state().musicLevel);
}

// The clip's voices on the world's real clock; a new world starts them afresh.
ClipVoices& VoicesOf(std::string_view key, World& world) {
    auto& voices = world.State<VoiceTable>().voices;
    auto it = voices.find(key);
    if (it == voices.end()) it = voices.emplace(std::string(key), ClipVoices{}).first;
    return it->second;
}

} // namespace

void Audio::SetBackend(AudioBackend* b) {
    state().backend = b;
    PushMusicVolume();
}

AudioBackend& Audio::Backend() {
    return backend();
}

bool Audio::ClipVoiceFree(std::string_view key) {
    World* world = World::CurrentOrNull();
    if (!world) return true; // no clock to count voices by
    const double now = world->time.unscaledTime;
    const ClipVoices& v = VoicesOf(key, *world);
    if (now - v.lastStart < kClipSpacing) return false;
    return std::any_of(std::begin(v.ends), std::end(v.ends), [now](double end) { return end <= now; });
}

void Audio::TakeVoice(std::string_view key, float seconds) {
    World* world = World::CurrentOrNull();
    if (!world) return;
    const double now = world->time.unscaledTime;
    ClipVoices& v = VoicesOf(key, *world);
    *std::min_element(std::begin(v.ends), std::end(v.ends)) = now + seconds;
    v.lastStart = now;
}

void Audio::PlayClip(std::string_view key, float volume) {
    if (!ClipVoiceFree(key)) return;
    TakeVoice(key, backend().ClipLength(key));
    backend().PlayClip(key, Clamp01(volume) * state().effectsLevel);
}

void Audio::SetEffectsLevel(float level) {
    state().effectsLevel = Clamp01(level);
}
float Audio::EffectsLevel() {
    return state().effectsLevel;
}
void Audio::SetMusicLevel(float level) {
    level = Clamp01(level);
    if (level == state().musicLevel) return;
    state().musicLevel = level;
    PushMusicVolume();
}
float Audio::MusicLevel() {
    return state().musicLevel;
}
float Audio::ClipLength(std::string_view key) {
    return backend().ClipLength(key);
}

void Audio::PlayMusic(std::string_view key, bool loop) {
    state().currentMusic.assign(key);
    PushMusicVolume();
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
    PushMusicVolume();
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

#pragma once
// Sound through SDL_mixer: clips are loaded once by content key and cached; one music stream.
// A clip or piece of music that cannot be found or read is reported once and then plays nothing.
// Music may also come from a folder filled after the start ($GAME_LATE_CONTENT_DIR: the page loads
// the music after the title is drawn); music asked for before it arrived starts when it does.

#include "engine/Audio.h"

#include <SDL_stdinc.h>

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {
class ContentStore;
}

namespace platform {

class MixerAudio final : public engine::AudioBackend {
public:
    // Opens the sound device; nullptr with the reason in `error` when there is none.
    static std::unique_ptr<MixerAudio> Open(engine::ContentStore& content, std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayClip(std::string_view key, float volume) override;
    float ClipLength(std::string_view key) override;
    void PlayMusic(std::string_view key, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override;
    void SetPaused(bool paused) override;

    static constexpr int kChannels = 32; // one-shots at once; more are dropped in a busy fight
    // Every voice and the music are mixed at this fraction of their volume, and the finished mix is
    // brought back up through a soft limiter: a pile-up of loud sounds bends smoothly instead of
    // clipping in the mixer's sums.
    static constexpr float kMixHeadroom = 0.5f;
    // The limiter leaves samples below this level untouched and eases the rest towards full scale.
    static constexpr float kLimiterKnee = 0.8f;
    // The limiter's curve for one sample in -1..1 of full scale (after the make-up gain).
    static float Limit(float x);

    // The late folder got new files: music that was waiting for them starts now.
    void LateContentArrived();

private:
    explicit MixerAudio(engine::ContentStore& content) : content_(content) {}
    Mix_Chunk* FindClip(std::string_view key);
    Mix_Music* FindMusic(std::string_view key);

    engine::ContentStore& content_;
    // By the key as the game wrote it, so a steady frame's lookups do not allocate; nullptr:
    // missing, already reported. Each file is loaded once, owned under its normalised key.
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
    std::map<std::string, Mix_Music*, std::less<>> music_;
    std::map<std::string, Mix_Chunk*> ownedClips_;
    std::map<std::string, Mix_Music*> ownedMusic_;
    static void PostMix(void* unused, Uint8* stream, int len);

    std::string lateFolder_;   // where late music arrives; empty: none comes
    std::string waitingMusic_; // asked for before its file arrived; plays when it does
    bool waitingLoop_ = false;

    float headroom_ = 1; // kMixHeadroom while the limiter runs
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

} // namespace platform

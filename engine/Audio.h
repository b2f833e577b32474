#pragma once
// Sound for the game: one-shot clips and the one music player, by content key ("Audio/hit").
// The game talks to the static facade; the platform installs a real backend behind it. Without one
// (tests, headless runs) a silent backend answers, so every sound call is always safe.

#include <string>
#include <string_view>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays the clip once at volume 0..1; a clip that cannot be found plays nothing.
    virtual void PlayClip(std::string_view key, float volume) = 0;
    // The clip's length in seconds; 0 when unknown or missing.
    virtual float ClipLength(std::string_view key) = 0;
    // Starts the music from its beginning, replacing what was playing.
    virtual void PlayMusic(std::string_view key, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;
    // Holds every sound while the game itself is held (window in the background).
    virtual void SetPaused(bool paused) = 0;
};

class Audio {
public:
    // nullptr restores the silent backend. The caller keeps ownership and outlives its use.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend& Backend();

    // One-shots of one clip that may sound at once, and the least real time between two starts of
    // it: fifty hits in one frame sound as one hit, not as fifty stacked into a roar that clips.
    static constexpr int kVoicesPerClip = 3;
    static constexpr double kClipSpacing = 0.04;

    // The voices are counted on the current world's real clock and kept by that world: a new
    // world starts with every voice free.
    // Plays nothing when the clip has no free voice (above).
    static void PlayClip(std::string_view key, float volume = 1);
    // Whether PlayClip would start the clip now, so callers can skip the work around a dropped one.
    static bool ClipVoiceFree(std::string_view key);
    // Counts a voice of `seconds` against a key, as PlayClip does for the clip it starts; a group
    // of clips (the variants of one sound) shares one cap by taking voices under the group's key.
    static void TakeVoice(std::string_view key, float seconds);
    static float ClipLength(std::string_view key);

    // The player's own levels, 0..1, applied on top of every clip's and the music's volume.
    static void SetEffectsLevel(float level);
    static float EffectsLevel();
    static void SetMusicLevel(float level);
    static float MusicLevel();

    static void PlayMusic(std::string_view key, bool loop = true);
    static void StopMusic();
    // The music's own volume (what fades move), clamped to 0..1; kept across clip changes.
    static void SetMusicVolume(float volume);
    static float MusicVolume();
    static bool MusicPlaying();
    // The key of the music last started (empty when none or stopped).
    static const std::string& CurrentMusic();
    static void SetPaused(bool paused);
};

} // namespace engine

/*
 * Plays one clip either as a one-shot or on the shared music player, as the music flag says when
 * Play runs. Sources share that player, so one counts the music as its own only while
 * playingMusic_ is set and the current key still equals its clip. One-shots are tracked by an end
 * time on the real clock instead.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/Time.h"

namespace engine {

GAME_REGISTER_COMPONENT(AudioSource);

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("music", music);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::Play() {
    if (clip.empty()) return;
    if (music) {
        Audio::SetMusicVolume(volume);
        Audio::PlayMusic(clip, loop);
        playingMusic_ = true;
        return;
    }
    Audio::PlayClip(clip, volume);
    oneShotEnds_ = Time::RealNow() + Audio::ClipLength(clip);
}

void AudioSource::Stop() {
    // Without the key check this would silence music that another source has started since.
    if (playingMusic_ && Audio::CurrentMusic() == clip) Audio::StopMusic();
    playingMusic_ = false;
    oneShotEnds_ = -1;
}

bool AudioSource::IsPlaying() const {
    if (music) return playingMusic_ && Audio::CurrentMusic() == clip && Audio::MusicPlaying();
    return Time::RealNow() < oneShotEnds_;
}

float AudioSource::ClipLength() const {
    return clip.empty() ? 0 : Audio::ClipLength(clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// After the frame's tweens, so a fade reaches the speakers in the same frame.
void AudioSource::LateUpdate() {
    if (playingMusic_ && Audio::CurrentMusic() == clip) Audio::SetMusicVolume(volume);
}

void AudioSource::OnDisable() {
    if (music) Stop();
}

} // namespace engine

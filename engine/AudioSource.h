#pragma once
// A player of one clip on a game object. A one-shot source plays its clip once at its volume; a
// music source drives the one music player and keeps its volume in step every frame, so a tween of
// `volume` (DOFloat) fades the music.

#include "engine/Component.h"

#include <string>

namespace engine {

class AudioSource : public ComponentT<AudioSource> {
public:
    GAME_COMPONENT(AudioSource)

    std::string clip; // content key, such as "Audio/hit"
    float volume = 1; // 0..1
    bool loop = false;
    bool music = false;       // plays on the music player instead of as a one-shot
    bool playOnAwake = false; // starts when enabled

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds; 0 when the clip is unknown.
    float ClipLength() const;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool playingMusic_ = false;
    double oneShotEnds_ = -1; // real time at which the last one-shot finishes
};

} // namespace engine

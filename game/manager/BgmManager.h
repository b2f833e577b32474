#pragma once
// The background music: one player for the whole run of the program, switched between the title
// theme and the fight theme by a 1 s fade out, a change of clip and a 1 s fade in, all in real
// time so that they finish while the game is paused. The save's music switch only gates the fade
// in: with the switch off a new clip still starts, silently, so that turning music on later
// fades in the right piece without restarting it.
//
// Each scene carries a copy; the first one created survives scene loads and every later copy
// removes itself at once.

#include "engine/AudioSource.h"
#include "engine/Component.h"

#include <string>

namespace game {

class BgmManager : public engine::Component {
public:
    GAME_COMPONENT(BgmManager)

    static constexpr float kFadeSeconds = 1;

    static engine::Ref<BgmManager> instance;
    // The live manager, or nullptr.
    static BgmManager* Live();

    std::string titleClip = "Audio/Music/title";
    std::string fightClip = "Audio/Music/fight";
    engine::Ref<engine::AudioSource> bgmPlayer; // the one music player; absent: the one on this object

    // Run as a timed sequence on this manager: StartCoroutine(ChangeClipIE(clip)).
    engine::Co ChangeClipIE(std::string clip);
    void PlayTitleBgm();
    void PlayFightBgm();
    // Fades in (when the music switch is on); the clip goes on from where it is.
    void PlayBgm();
    // Fades out; the clip goes on playing at volume 0.
    void StopBgm();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::AudioSource* Player();
    void FadeTo(float volume);
};

} // namespace game

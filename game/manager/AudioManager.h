#pragma once
// Sound effects by name: the one way the game plays a clip. One manager lives in each scene; every
// sound gets its own short-lived "audioSource" object, gone a second after its clip has ended (a
// clone of one template, so the world recycles what the objects are made of).
//
//   AudioManager::PlayClip("hit");          "Audio/hit", else the interface folder's "hit"
//   AudioManager::PlayRandomClip("blood");  one clip of "Audio/blood", each equally likely
//
// The save's sound switch is read at the moment a sound would play; with it off nothing is made.
// Without a manager in the scene (or without the clip) nothing plays.

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A sound clip of the content store, by its key ("Audio/hit"); empty for none.
struct AudioClip {
    std::string key;
};

class AudioManager : public engine::Component {
public:
    GAME_COMPONENT(AudioManager)

    static engine::Ref<AudioManager> instance;

    // Where a clip name is looked for, in this order.
    static constexpr const char* kClipFolder = "Audio/";
    static constexpr const char* kInterfaceClipFolder = "Audio/tovrel_ui-audio/Audio/";

    static void PlayClip(std::string_view name);
    static void PlayRandomClip(std::string_view folder);
    static void PlayClip(const AudioClip& clip);

    // The clip a name stands for; nullptr when neither folder has it.
    const AudioClip* FindClip(std::string_view name);
    // Every clip of "Audio/<folder>", in store order (empty when there are none).
    const std::vector<AudioClip>& FolderClips(std::string_view folder);
    // An index drawn uniformly from [0, count); -1 when there is nothing to draw from.
    static int RandomIndex(int count);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game

#include "game/manager/AudioManager.h"

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

GAME_REGISTER_COMPONENT(AudioManager);

engine::Ref<AudioManager> AudioManager::instance;

namespace {

bool ClipExists(const std::string& key) {
    engine::ContentStore* store = engine::ContentStore::Current();
    return store && store->FindFile(key, {"ogg", "wav"}).has_value();
}

bool SoundSwitchOn() {
    const GameFileManager* save = GameFileManager::Live();
    return !save || save->currentGameFile.audio;
}

// What the sounds of one world share, kept by the world so that every scene's manager finds it:
// what every sound's object is cloned from (a bare "audioSource" with a default player), so that a
// busy fight's hits recycle their sounds' objects instead of building each anew, and the clips
// looked up once per name (content never changes while a world runs).
struct Sounds {
    engine::GameObject* original = nullptr;
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    std::map<std::string, std::vector<AudioClip>, std::less<>> folders;
    std::string folderKey; // reused, so that a death's splash does not allocate
};

Sounds& WorldSounds() {
    return engine::World::Current().State<Sounds>();
}

engine::GameObject* SourceOriginal(engine::World& world) {
    Sounds& s = world.State<Sounds>();
    if (!s.original) {
        s.original = world.CreateTemplate("audioSource");
        s.original->AddComponent<engine::AudioSource>();
    }
    return s.original;
}

} // namespace

void AudioManager::Awake() {
    instance = this;
    Preferences::Apply(); // the player's effects level before the first sound
}

void AudioManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

const AudioClip* AudioManager::FindClip(std::string_view name) {
    auto& clips = WorldSounds().clips;
    auto it = clips.find(name);
    if (it == clips.end()) {
        std::optional<AudioClip> clip;
        for (const char* folder : {kClipFolder, kInterfaceClipFolder}) {
            std::string key = std::string(folder) + std::string(name);
            if (ClipExists(key)) {
                clip = AudioClip{key};
                break;
            }
        }
        it = clips.emplace(std::string(name), std::move(clip)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const std::vector<AudioClip>& AudioManager::FolderClips(std::string_view folder) {
    auto& folders = WorldSounds().folders;
    auto it = folders.find(folder);
    if (it == folders.end()) {
        std::vector<AudioClip> clips;
        if (engine::ContentStore* store = engine::ContentStore::Current())
            for (const std::string& key : store->ListFolder(std::string(kClipFolder) + std::string(folder)))
                if (ClipExists(key)) clips.push_back(AudioClip{key});
        it = folders.emplace(std::string(folder), std::move(clips)).first;
    }
    return it->second;
}

int AudioManager::RandomIndex(int count) {
    // The engine's draw gives its lower end for an empty range, which would read past the list.
    if (count <= 0) return -1;
    return engine::Random::Range(0, count);
}

void AudioManager::PlayClip(std::string_view name) {
    AudioManager* am = instance.Get();
    if (!am) return;
    if (const AudioClip* clip = am->FindClip(name)) PlayClip(*clip);
}

void AudioManager::PlayRandomClip(std::string_view folder) {
    AudioManager* am = instance.Get();
    if (!am) return;
    const std::vector<AudioClip>& clips = am->FolderClips(folder);
    int index = RandomIndex(static_cast<int>(clips.size()));
    if (index < 0) return;
    // The variants share the folder's voices: four splashes are still one sound to cap.
    const AudioClip& clip = clips[static_cast<size_t>(index)];
    std::string& key = WorldSounds().folderKey;
    key.assign(kClipFolder);
    key += folder;
    if (!SoundSwitchOn() || !engine::Audio::ClipVoiceFree(key)) return;
    engine::Audio::TakeVoice(key, engine::Audio::ClipLength(clip.key));
    PlayClip(clip);
}

void AudioManager::PlayClip(const AudioClip& clip) {
    if (clip.key.empty() || !SoundSwitchOn()) return;
    // A clip whose voices are all busy would be dropped by the speakers: make no object for it.
    if (!engine::Audio::ClipVoiceFree(clip.key)) return;
    engine::World& world = engine::World::Current();
    engine::GameObject* go = world.Instantiate(SourceOriginal(world));
    auto* source = go->GetComponent<engine::AudioSource>();
    source->clip = clip.key;
    source->Play();
    world.Destroy(go, source->ClipLength() + 1);
}

} // namespace game

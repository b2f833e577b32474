/*
 * Plays the music through one audio source that outlives scene changes. Switching themes is a
 * coroutine: fade to silence, wait out the fade, swap and start the clip, then ask for the fade
 * in, which the save's music switch may refuse. Stopping only lowers the volume, so a later fade
 * in picks the piece up where it has got to.
 */
#include "game/manager/BgmManager.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"

namespace game {

GAME_REGISTER_COMPONENT(BgmManager);

engine::Ref<BgmManager> BgmManager::instance;

namespace {

bool MusicSwitchOn() {
    const GameFileManager* save = GameFileManager::Live();
    // With no save loaded, music counts as switched on.
    return !save || save->currentGameFile.bgm;
}

} // namespace

BgmManager* BgmManager::Live() {
    return instance.Get();
}

void BgmManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("titleClip", titleClip);
    v.Field("fightClip", fightClip);
    v.Field("bgmPlayer", bgmPlayer);
}

void BgmManager::Awake() {
    if (BgmManager* live = Live(); live && live != this) {
        engine::World::Current().Destroy(gameObject());
        return;
    }
    instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
    Preferences::Apply(); // the player's music level before the first note
}

void BgmManager::OnDestroy() {
    // A duplicate that removes itself also gets here; the check stops it from clearing the
    // surviving manager's reference.
    if (Live() == this) instance = nullptr;
}

engine::AudioSource* BgmManager::Player() {
    if (engine::AudioSource* player = bgmPlayer.Get()) return player;
    return GetComponent<engine::AudioSource>();
}

void BgmManager::FadeTo(float volume) {
    engine::AudioSource* player = Player();
    if (!player) return;
    engine::DOFloat(
        player, [player] { return player->volume; }, [player](float v) { player->volume = v; }, volume,
        kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

// The clip name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle across the wait.
engine::Co BgmManager::ChangeClipIE(std::string clip) {
    FadeTo(0);
    // Waiting exactly as long as the fade puts the swap at the moment of silence.
    co_await engine::WaitRealSeconds(kFadeSeconds);
    if (engine::AudioSource* player = Player()) {
        player->clip = clip;
        player->music = true;
        player->loop = true;
        player->Play();
    }
    PlayBgm();
}

void BgmManager::PlayTitleBgm() {
    StartCoroutine(ChangeClipIE(titleClip));
}

void BgmManager::PlayFightBgm() {
    StartCoroutine(ChangeClipIE(fightClip));
}

void BgmManager::PlayBgm() {
    if (!MusicSwitchOn()) return;
    engine::AudioSource* player = Player();
    if (!player) return;
    // Starting only a stopped player keeps a silently running clip from jumping back to its
    // beginning.
    if (!player->IsPlaying()) player->Play();
    FadeTo(1);
}

void BgmManager::StopBgm() {
    FadeTo(0);
}

} // namespace game

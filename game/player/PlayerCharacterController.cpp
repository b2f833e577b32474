/*
 * Puts the saved character into play in two stages. Start first shows the matching body, then a
 * delayed call loads that character's data and fills the player's life from it. Both stages take
 * their key from CurrentCharacterKey, which falls back to a default GameFile when there is no live
 * save manager.
 */
#include "game/player/PlayerCharacterController.h"

#include "engine/ContentStore.h"
#include "game/data/CharacterDataSO.h"
#include "game/life/CharacterLife.h"
#include "game/manager/TempDataManager.h"
#include "game/save/GameFileManager.h"

namespace game {

GAME_REGISTER_COMPONENT(PlayerCharacterController);

engine::Ref<PlayerCharacterController> PlayerCharacterController::instance;

void PlayerCharacterController::VisitFields(engine::FieldVisitor& v) {
    v.Field("tanCharacter", tanCharacter);
    v.Field("qiCharacter", qiCharacter);
    v.Field("zhuCharacter", zhuCharacter);
    v.Field("douCharacter", douCharacter);
    v.Field("characterLife", characterLife);
}

void PlayerCharacterController::Awake() {
    instance = this;
}

void PlayerCharacterController::Start() {
    LoadCharacterObj();
    Invoke("LoadCharacter", 0.1f);
}

std::string PlayerCharacterController::CurrentCharacterKey() {
    if (const GameFileManager* gfm = GameFileManager::Live()) return gfm->currentGameFile.currentCharacter;
    return GameFile{}.currentCharacter;
}

void PlayerCharacterController::LoadCharacterObj() {
    engine::Ref<engine::GameObject>* bodies[] = {&tanCharacter, &qiCharacter, &zhuCharacter, &douCharacter};
    // All bodies go off first, so whatever the scene left active, at most the chosen one remains.
    // An unknown key leaves them all off.
    for (auto* body : bodies)
        if (engine::GameObject* go = body->Get()) go->SetActive(false);
    const std::string key = CurrentCharacterKey();
    engine::GameObject* chosen = nullptr;
    if (key == "01 tan")
        chosen = tanCharacter.Get();
    else if (key == "02 qi")
        chosen = qiCharacter.Get();
    else if (key == "03 zhu")
        chosen = zhuCharacter.Get();
    else if (key == "04 dou")
        chosen = douCharacter.Get();
    if (!chosen) return;
    chosen->SetActive(true);
    chosen->SetLocalPosition(engine::Vector3::Zero());
}

void PlayerCharacterController::LoadCharacter() {
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return;
    // The save key doubles as the asset name, so renaming a character means changing the asset,
    // the saved value and the comparisons in LoadCharacterObj together. The result stays in the
    // member because Player::InitData reads its speed from there.
    currentCharacterDataSO = store->Load<CharacterDataSO>("CharacterDataSOs/" + CurrentCharacterKey());
    if (!currentCharacterDataSO) return;
    CharacterLife* life = characterLife.Get();
    if (!life) return;
    const TempDataManager* tm = TempDataManager::instance.Get();
    const int lifeMax = currentCharacterDataSO->lifeMax + (tm ? tm->additionalLifeMax : 0);
    // Maximum and current life are set together, so this also refills him: 100 from the data plus
    // 20 extra gives 120 of 120. The panel is updated last, once both values are in place.
    life->lifeMax = lifeMax;
    life->lifeCurrent = lifeMax;
    life->UpdatePlayerLifeSliderPanel();
}

} // namespace game

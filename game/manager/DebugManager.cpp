#include "game/manager/DebugManager.h"

#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "game/manager/GameManager.h"
#include "game/player/PlayerLevelController.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(DebugManager);

engine::Ref<DebugManager> DebugManager::instance;

void DebugManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("allUnlocked", allUnlocked);
    v.Field("shortLevel", shortLevel);
    v.Field("monsterOntHitDead", monsterOntHitDead);
    v.Field("noLimitRefresh", noLimitRefresh);
    v.Field("noNormalAttack", noNormalAttack);
}

bool DebugManager::IsSwitchName(std::string_view name) {
    return std::find(kSwitchNames.begin(), kSwitchNames.end(), name) != kSwitchNames.end();
}

bool DebugManager::On(bool DebugManager::*field) {
    DebugManager* dm = instance.Get();
    return dm && dm->*field;
}

void DebugManager::Awake() {
    instance = this;
    // The command line can only turn switches on, so a scene's own choices still hold.
    const auto& asked = engine::LaunchOptions::Current().debugSwitches;
    allUnlocked = allUnlocked || asked.count("allUnlocked");
    shortLevel = shortLevel || asked.count("shortLevel");
    monsterOntHitDead = monsterOntHitDead || asked.count("monsterOntHitDead");
    noLimitRefresh = noLimitRefresh || asked.count("noLimitRefresh");
    noNormalAttack = noNormalAttack || asked.count("noNormalAttack");
}

void DebugManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F))
        if (PlayerLevelController* plc = PlayerLevelController::instance.Get())
            plc->CollectExperience(plc->experienceTarget);
    if (engine::Input::GetKeyDown(engine::Key::G))
        if (GameManager* gm = GameManager::instance.Get()) gm->GetRelic();
}

} // namespace game

/*
 * Holds the debug switches in one table that pairs a name with a member pointer, so visiting the
 * fields, checking a name and applying the command line all walk the same rows. Awake publishes
 * the instance before it sets the requested switches, and On reads through that instance. Update
 * handles the two debug keys apart from the switches.
 */
#include "game/manager/DebugManager.h"

#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "game/manager/GameManager.h"
#include "game/player/PlayerLevelController.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(DebugManager);

engine::Ref<DebugManager> DebugManager::instance;

// A new switch needs a row here besides its field, and the array size has to grow with it; without
// the row it is neither visited nor accepted by name.
const std::array<DebugManager::Switch, 5> DebugManager::kSwitches{{
    {"allUnlocked", &DebugManager::allUnlocked},
    {"shortLevel", &DebugManager::shortLevel},
    {"monsterOntHitDead", &DebugManager::monsterOntHitDead},
    {"noLimitRefresh", &DebugManager::noLimitRefresh},
    {"noNormalAttack", &DebugManager::noNormalAttack},
}};

void DebugManager::VisitFields(engine::FieldVisitor& v) {
    // The field visitor takes C strings; the names are literals, so data() ends in a terminator.
    for (const Switch& s : kSwitches)
        v.Field(s.name.data(), this->*s.field);
}

bool DebugManager::IsSwitchName(std::string_view name) {
    return std::any_of(kSwitches.begin(), kSwitches.end(),
                       [name](const Switch& s) { return s.name == name; });
}

bool DebugManager::On(bool DebugManager::*field) {
    DebugManager* dm = instance.Get();
    return dm && dm->*field;
}

void DebugManager::Awake() {
    instance = this;
    // The command line can only turn switches on, so a scene's own choices still hold.
    const auto& asked = engine::LaunchOptions::Current().debugSwitches;
    for (const Switch& s : kSwitches)
        if (asked.count(s.name)) this->*s.field = true;
}

void DebugManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::F))
        if (PlayerLevelController* plc = PlayerLevelController::instance.Get())
            plc->CollectExperience(plc->experienceTarget);
    if (engine::Input::GetKeyDown(engine::Key::G))
        if (GameManager* gm = GameManager::instance.Get()) gm->GetRelic();
}

} // namespace game

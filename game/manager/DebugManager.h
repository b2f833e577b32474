#pragma once
// Designer switches for trying things out, and the two debug keys (F: a level's worth of
// experience, G: a relic). Switches can also be turned on from the command line (--debug).

#include "engine/Component.h"

#include <array>
#include <string_view>

namespace game {

class DebugManager : public engine::ComponentT<DebugManager> {
public:
    GAME_COMPONENT(DebugManager)

    static engine::Ref<DebugManager> instance;

    bool allUnlocked = false;
    bool shortLevel = false;
    bool monsterOntHitDead = false;
    bool noLimitRefresh = false;
    bool noNormalAttack = false;

    // Every switch by its field name: the one list behind loading, the command line and its check.
    struct Switch {
        std::string_view name;
        bool DebugManager::*field;
    };
    static const std::array<Switch, 5> kSwitches;
    static bool IsSwitchName(std::string_view name);
    // A switch of the current scene's manager; false when the scene has none.
    static bool On(bool DebugManager::*field);

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

#pragma once
// The battle HUD's row of breath cells: one cell per breath, made the first time the breath has a
// level, from a hidden cell template kept in the row.

#include "engine/Component.h"
#include "game/ui/breath/BreathContainer.h"

#include <vector>

namespace game {

class BreathPanel : public engine::Component {
public:
    GAME_COMPONENT(BreathPanel)

    static engine::Ref<BreathPanel> instance;

    engine::Ref<BreathContainer> breathContainerPrefab; // the hidden cell template
    std::vector<engine::Ref<BreathContainer>> containerList;

    // A new active cell beside the others, or nothing without a template.
    BreathContainer* NewBreathContainer();

    void Awake() override { instance = this; }
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

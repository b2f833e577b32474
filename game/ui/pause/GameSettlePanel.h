#pragma once
// The settlement block of both end panels: how long the run lasted, how many monsters fell and how
// many feathers were caught.

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

namespace game {

class GameSettlePanel : public PanelBase {
public:
    GAME_COMPONENT(GameSettlePanel)

    engine::Ref<engine::ui::Text> contentText;

    // A clone of "Prefab/UI/gameSettlePanel" without a parent; the end panel places it.
    static GameSettlePanel* NewGameSettlePanel();
    // A new block as a child of an end panel, at its centre.
    static GameSettlePanel* AttachTo(engine::GameObject* panel);

    // Three lines; the time in whole seconds, cut toward zero (59.99 s shows 59).
    static std::string SettlementText(float runSeconds, int kills, int feathers);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

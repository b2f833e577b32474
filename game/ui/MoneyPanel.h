#pragma once
// The feather display: the title scene's banked total that the upgrade tree spends, or the
// feathers caught so far in a run. The run currency redraws it after every change.

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace game {

class MoneyPanel : public engine::Component {
public:
    GAME_COMPONENT(MoneyPanel)

    static engine::Ref<MoneyPanel> instance;

    engine::Ref<engine::ui::Text> countText;

    void ShowPanel();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(MoneyPanel, ShowPanel))
};

} // namespace game

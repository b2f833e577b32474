#include "game/ui/MoneyPanel.h"

#include "game/manager/MoneyManager.h"

#include <string>

namespace game {

GAME_REGISTER_COMPONENT(MoneyPanel);

engine::Ref<MoneyPanel> MoneyPanel::instance;

void MoneyPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("countText", countText);
}

void MoneyPanel::Awake() {
    instance = this;
}

void MoneyPanel::Start() {
    // By then the run currency has taken its starting count for the scene.
    Invoke("ShowPanel", 0.1f);
}

void MoneyPanel::ShowPanel() {
    const MoneyManager* money = MoneyManager::instance.Get();
    if (engine::ui::Text* t = countText.Get()) t->text = std::to_string(money ? money->featherCount : 0);
}

} // namespace game

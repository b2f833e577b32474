/*
 * Builds the block of run figures and hangs it under an end panel. AttachTo clones and places the
 * block; Start reads the figures from three managers and formats them through SettlementText. They
 * are read once, so later changes do not reach the text.
 */
#include "game/ui/pause/GameSettlePanel.h"

#include "engine/GameObject.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/TempDataManager.h"
#include "game/save/Preferences.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(GameSettlePanel);

void GameSettlePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("contentText", contentText);
}

GameSettlePanel* GameSettlePanel::NewGameSettlePanel() {
    return Prefabs::Clone<GameSettlePanel>("Prefab/UI/gameSettlePanel");
}

GameSettlePanel* GameSettlePanel::AttachTo(engine::GameObject* panel) {
    GameSettlePanel* block = NewGameSettlePanel();
    if (!block) return nullptr;
    // Parent first: the zero position set next is relative to the panel.
    block->gameObject()->SetParent(panel, false);
    block->gameObject()->SetLocalPosition(engine::Vector3::Zero());
    return block;
}

std::string GameSettlePanel::SettlementText(float runSeconds, int kills, int feathers) {
    // In English, 125.9 seconds, 40 kills and 7 feathers give "Survived: 125s", "Demons slain: 40"
    // and "Feathers: 7".
    return Preferences::Text("存活时间：", "Survived: ") + std::to_string(static_cast<int>(runSeconds)) +
           "s" + Preferences::Text("\n击杀怪物：", "\nDemons slain: ") + std::to_string(kills) +
           Preferences::Text("\n获得羽毛：", "\nFeathers: ") + std::to_string(feathers);
}

void GameSettlePanel::Start() {
    const GameManager* gm = GameManager::instance.Get();
    const TempDataManager* tm = TempDataManager::instance.Get();
    const MoneyManager* money = MoneyManager::instance.Get();
    // A missing manager yields 0 for its own figure and leaves the others intact.
    if (engine::ui::Text* text = contentText.Get())
        text->text = SettlementText(gm ? gm->gameTimer : 0, tm ? tm->killMonsterCount : 0,
                                    money ? money->featherCount : 0);
}

} // namespace game

/*
 * Seeds the scene's gold and feather counters by scene name, changes them with saturating
 * arithmetic and refreshes the money panel when they are earned or spent. Spending feathers writes
 * the new balance to the save at once, while a run's catch stays in memory until SaveFeather hands
 * it over. Without a live save owner the counters still work but nothing is stored.
 */
#include "game/manager/MoneyManager.h"

#include "engine/Math.h"
#include "engine/World.h"
#include "game/manager/AudioManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/MoneyPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(MoneyManager);

engine::Ref<MoneyManager> MoneyManager::instance;

void MoneyManager::Awake() {
    instance = this;
}

void MoneyManager::Start() {
    const std::string& scene = engine::World::Current().SceneName();
    if (scene == "title") {
        if (GameFileManager* save = GameFileManager::Live()) {
            goldCount = save->currentGameFile.goldCount;
            featherCount = save->currentGameFile.featherCount;
        }
    } else if (scene == "game") {
        goldCount = 0;
        featherCount = 0;
    }
}

void MoneyManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("goldCount", goldCount);
    v.Field("featherCount", featherCount);
}

void MoneyManager::ShowFeatherDisplay() {
    if (MoneyPanel* panel = MoneyPanel::instance.Get()) panel->ShowPanel();
}

void MoneyManager::GetFeather(int count) {
    featherCount = engine::SaturatingAdd(featherCount, count);
    ShowFeatherDisplay();
    AudioManager::PlayClip("feather");
}

void MoneyManager::SpentFeather(int value) {
    // Widened to 64 bits before the minus, because the lowest int has no positive counterpart in
    // int.
    featherCount = engine::SaturatingAdd(featherCount, -int64_t{value});
    ShowFeatherDisplay();
    if (GameFileManager* save = GameFileManager::Live()) {
        save->currentGameFile.featherCount = featherCount;
        save->SaveGameFile();
    }
}

// Unlike feathers, spent gold changes this counter alone and leaves the save record untouched.
void MoneyManager::SpentGold(int value) {
    goldCount = engine::SaturatingAdd(goldCount, -int64_t{value});
    ShowFeatherDisplay();
}

void MoneyManager::SaveFeather() {
    if (GameFileManager* save = GameFileManager::Live()) save->SaveFeather(featherCount);
}

} // namespace game

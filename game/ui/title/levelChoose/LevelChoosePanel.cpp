/*
 * Keeps the row of level cells and the save's currentLevel in step. Building goes from save to
 * screen: the run choice is settled, the cells are rebuilt and the one for the saved name becomes
 * current. A press goes the other way, from cell to highlight to saved file. Cells reach the panel
 * through the static instance, which Awake sets.
 */
#include "game/ui/title/levelChoose/LevelChoosePanel.h"

#include "engine/ContentStore.h"
#include "game/save/GameFileManager.h"
#include "game/save/TitleChecks.h"
#include "game/ui/title/ChooserCells.h"
#include "game/ui/title/levelChoose/LevelChooseContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(LevelChoosePanel);

engine::Ref<LevelChoosePanel> LevelChoosePanel::instance;

void LevelChoosePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("levelDescText", levelDescText);
}

void LevelChoosePanel::Awake() {
    instance = this;
}

void LevelChoosePanel::Start() {
    SpawnContainers();
}

void LevelChoosePanel::SpawnContainers() {
    GameFileManager* save = GameFileManager::Live();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!save || !store) return;
    // Must come before the rebuild, which reads currentLevel as the name of the cell to choose.
    TitleChecks::SettleRunChoice(*save, *store);
    // When no chosen cell comes back, the earlier reference is left as it was.
    if (auto* chosen =
            ChooserCells::Rebuild(containerPrefab, containerList, &LevelChooseContainer::SetLevelDataSO,
                                  save->currentGameFile.currentLevel))
        currentChooseLevelContainer = chosen;
    ShowPanel();
}

void LevelChoosePanel::ShowPanel() {
    ChooserCells::Highlight(containerList, currentChooseLevelContainer.Get(),
                            &LevelChooseContainer::levelDataSO, levelDescText.Get());
}

// A cell without a record is refused, because the record's name is what gets saved.
void LevelChoosePanel::ChooseContainer(LevelChooseContainer* container) {
    if (!container || !container->levelDataSO) return;
    currentChooseLevelContainer = container;
    ShowPanel();
    // The highlight has already moved by now; without a live save only the storing is skipped.
    if (GameFileManager* save = GameFileManager::Live()) {
        save->currentGameFile.currentLevel = container->levelDataSO->name;
        save->SaveGameFile();
    }
}

} // namespace game

/*
 * Builds the cells of the training chooser anew each time the panel is enabled. Characters already
 * training are listed along with the other unlocked ones; their cells refuse the press themselves.
 * Closing only deactivates the object, so the next opening enables it again and rebuilds.
 */
#include "game/ui/title/training/ChooseTrainingCharacterPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/ChooserCells.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/training/TrainingCharacterChooseContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(ChooseTrainingCharacterPanel);

void ChooseTrainingCharacterPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("trainingCharacterChooseContainerPrefab", trainingCharacterChooseContainerPrefab);
}

void ChooseTrainingCharacterPanel::OnEnable() {
    SpawnContainers();
}

void ChooseTrainingCharacterPanel::SpawnContainers() {
    // Done before the check for store and save, so without either one the chooser opens empty and
    // not with old cells.
    ChooserCells::Clear(trainingCharacterChooseContainerPrefab, trainingCharacterChooseContainerList);
    engine::ContentStore* store = engine::ContentStore::Current();
    const GameFileManager* save = GameFileManager::Live();
    if (!store || !save) return;
    for (const auto& record : store->LoadAll<CharacterDataSO>(CharacterDataSO::kFolder)) {
        // Walking the store and not the save's list gives store order and at most one cell per
        // record. With A, B and C in the store and B, A unlocked, the cells are A, then B.
        if (!Contains(save->currentGameFile.unlockedCharacterList, record->name)) continue;
        if (auto* cell = ChooserCells::Add(trainingCharacterChooseContainerPrefab,
                                           trainingCharacterChooseContainerList))
            cell->SetCharacterDataSO(record);
    }
}

void ChooseTrainingCharacterPanel::CloseButtonClick() {
    // TrainingPanel closes the chooser through this method too, after a character is chosen.
    gameObject()->SetActive(false);
}

} // namespace game

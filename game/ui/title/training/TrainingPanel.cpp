/*
 * Shows the characters in training in a fixed number of slots and takes new ones from the chooser.
 * Every redraw starts again from the save's trainingCharacterList, so the slots hold no state of
 * their own that must be kept. Pressing an empty slot opens the chooser; the cell chosen there
 * comes back here, its name goes to the save, the chooser closes and the slots are rebuilt. Slots
 * and cells find the panel through the static instance, set in Awake.
 */
#include "game/ui/title/training/TrainingPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/ChooserCells.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/training/ChooseTrainingCharacterPanel.h"
#include "game/ui/title/training/TrainingCharacterChooseContainer.h"
#include "game/ui/title/training/TrainingSlot.h"

namespace game {

GAME_REGISTER_COMPONENT(TrainingPanel);

engine::Ref<TrainingPanel> TrainingPanel::instance;

void TrainingPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("chooseTrainingCharacterPanel", chooseTrainingCharacterPanel);
    v.Field("trainingSlotPrefab", trainingSlotPrefab);
    v.Field("trainingSlotCountMax", trainingSlotCountMax);
}

void TrainingPanel::Awake() {
    instance = this;
}

void TrainingPanel::Start() {
    ShowPanel();
}

// Turns the saved names into records in store order; a name without a record drops out. Clearing
// first means that a missing store or save shows every slot as empty.
void TrainingPanel::GetTrainingCharacterList() {
    currentTrainingCharacterList.clear();
    engine::ContentStore* store = engine::ContentStore::Current();
    const GameFileManager* save = GameFileManager::Live();
    if (!store || !save) return;
    for (const auto& record : store->LoadAll<CharacterDataSO>(CharacterDataSO::kFolder))
        if (Contains(save->currentGameFile.trainingCharacterList, record->name))
            currentTrainingCharacterList.push_back(record);
}

void TrainingPanel::ShowPanel() {
    GetTrainingCharacterList();
    ChooserCells::Clear(trainingSlotPrefab, trainingSlotList);
    // With trainingSlotCountMax at 3 and one character training, slot 0 gets the record and slots
    // 1 and 2 stay without one. Characters beyond the last slot are not shown.
    for (int i = 0; i < trainingSlotCountMax; ++i) {
        TrainingSlot* slot = ChooserCells::Add(trainingSlotPrefab, trainingSlotList);
        // Later passes would use the same template, so the loop ends here.
        if (!slot) return;
        // The index starts at 0 and only grows, so the cast to size_t keeps its value.
        if (static_cast<size_t>(i) < currentTrainingCharacterList.size())
            slot->SetCharacterDataSO(currentTrainingCharacterList[static_cast<size_t>(i)]);
    }
}

void TrainingPanel::OpenChooseTrainingCharacterPanel() {
    if (ChooseTrainingCharacterPanel* chooser = chooseTrainingCharacterPanel.Get())
        chooser->gameObject()->SetActive(true);
}

// Uses the close button's own method, so both ways of closing stay alike.
void TrainingPanel::CloseChooser() {
    if (ChooseTrainingCharacterPanel* chooser = chooseTrainingCharacterPanel.Get())
        chooser->CloseButtonClick();
}

void TrainingPanel::ChooseTrainingContainer(TrainingCharacterChooseContainer* container) {
    GameFileManager* save = GameFileManager::Live();
    if (!container || !container->characterDataSO || !save) return;
    // Must precede ShowPanel, which reads the training list from the save again. The container is
    // not used after this line, so closing the chooser cannot affect the choice.
    save->AddTrainingCharacter(container->characterDataSO->name);
    CloseChooser();
    ShowPanel();
}

} // namespace game

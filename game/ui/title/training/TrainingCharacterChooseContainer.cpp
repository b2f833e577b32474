/*
 * Shows one character in the training chooser and hands itself to the training panel when pressed.
 * Drawing works out the training flag from the save and the press relies on it, so the flag is
 * only as fresh as the last draw. The panel then reads the character's name from the cell's
 * record.
 */
#include "game/ui/title/training/TrainingCharacterChooseContainer.h"

#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/training/TrainingPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(TrainingCharacterChooseContainer);

namespace {
constexpr float kIconLength = 120;
}

void TrainingCharacterChooseContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
}

void TrainingCharacterChooseContainer::SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record) {
    characterDataSO = std::move(record);
    ShowContainer();
}

void TrainingCharacterChooseContainer::ShowContainer() {
    if (!characterDataSO) return;
    const GameFileManager* save = GameFileManager::Live();
    // Without a live save the flag becomes false, but nobody can be sent then either, as
    // TrainingPanel checks for the save itself.
    training = save && Contains(save->currentGameFile.trainingCharacterList, characterDataSO->name);
    TitleCells::ShowIcon(iconImage.Get(), characterDataSO->iconSprite, kIconLength, engine::Color::White());
    if (engine::ui::Text* t = contentText.Get()) {
        t->text = TitleCells::Say(characterDataSO->characterNameCH, characterDataSO->characterName) + " " +
                  characterDataSO->BreathUnlockProcessString();
        // Joined on after the name and the progress string; the two leading spaces set it apart
        // from them.
        if (training) t->text += TitleCells::Say("  训练中", "  training");
    }
}

void TrainingCharacterChooseContainer::OnPointerDown() {
    ContainerBase::OnPointerDown();
    // The base handling has already run, so a character in training still takes the press and only
    // the sending is dropped.
    if (training) return;
    if (TrainingPanel* panel = TrainingPanel::instance.Get()) panel->ChooseTrainingContainer(this);
}

} // namespace game

/*
 * Draws one character cell from its record and the save, and passes a press on to the chooser
 * panel. ShowContainer works out the unlocked, marked and training states; OnPointerDown relies on
 * those stored flags rather than reading the save lists again, so the cell has to be redrawn after
 * the save changes. The highlight is separate and changes only through SetChoose.
 */
#include "game/ui/title/characterChoose/CharacterChooseContainer.h"

#include "engine/World.h"
#include "game/manager/DebugManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/characterChoose/CharacterChoosePanel.h"

namespace game {

GAME_REGISTER_COMPONENT(CharacterChooseContainer);

void CharacterChooseContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerImage", containerImage);
    v.Field("characterIconImage", characterIconImage);
    v.Field("characterDataSO", characterDataSO);
    v.Field("captionText", captionText);
}

void CharacterChooseContainer::SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record) {
    characterDataSO = std::move(record);
    ShowContainer();
}

void CharacterChooseContainer::ShowContainer() {
    const GameFileManager* save = GameFileManager::Live();
    // With no record or no save the cell keeps its earlier look and flags.
    if (!characterDataSO || !save) return;
    const GameFile& f = save->currentGameFile;
    const std::string& key = characterDataSO->name;
    // The debug switch opens the cell for this drawing only; the save's list is not touched.
    unlocked = Contains(f.unlockedCharacterList, key) || DebugManager::On(&DebugManager::allUnlocked);
    TitleCells::ShowIcon(characterIconImage.Get(), characterDataSO->iconSprite,
                         TitleCells::kChooserIconLength,
                         unlocked ? engine::Color::White() : engine::Color::Black());
    if (engine::ui::Text* caption = captionText.Get())
        caption->text = TitleCells::CaptionOf(*characterDataSO, unlocked);
    showRemindMark = Contains(f.remindStuffList, key);
    if (showRemindMark) ShowRemindMark();
    if (Contains(f.trainingCharacterList, key)) {
        training = true;
        // The label is made on the first drawing that finds the character training and reused on
        // later ones, so redrawing does not stack labels.
        if (!trainingText) {
            if (TextSingle* label = TextSingle::NewTextSingle()) {
                label->gameObject()->SetParent(gameObject(), false);
                label->gameObject()->SetLocalPosition({0, 0, 0});
                label->gameObject()->SetLocalScale({1, 1, 1});
                label->ShowText(TitleCells::Say("训练中", "Training"));
                label->SetSize(kTrainingLabelSize);
                trainingText = label;
            }
        }
        if (TextSingle* label = trainingText.Get()) label->gameObject()->SetActive(true);
        return;
    }
    training = false;
    // Training is over: the label goes, and the reference is cleared so that a later training
    // makes a fresh one.
    if (TextSingle* label = trainingText.Get()) engine::World::Current().Destroy(label->gameObject());
    trainingText = nullptr;
}

void CharacterChooseContainer::SetChoose(bool choosed) {
    // Fetched from the cell's own object on each call, replacing whatever the field held.
    containerImage = GetComponent<engine::ui::Image>();
    TitleCells::SetChooseColor(containerImage.Get(), choosed);
}

void CharacterChooseContainer::OnPointerDown() {
    // Comes before the training check, so pressing a character in training still reports its mark
    // as seen.
    if (showRemindMark && characterDataSO)
        if (GameFileManager* save = GameFileManager::Live()) save->CheckRemindStuff(characterDataSO->name);
    // A character in training cannot be chosen, and the press skips the base class's handling too.
    if (training) return;
    ContainerBase::OnPointerDown();
    if (unlocked)
        if (CharacterChoosePanel* panel = CharacterChoosePanel::instance.Get())
            panel->ChooseCharacterChooseContainer(this);
}

} // namespace game

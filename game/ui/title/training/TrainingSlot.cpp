/*
 * Draws one training slot in one of two states, depending on whether it has a record. A filled
 * slot shows the portrait and a training text; an empty one shows a prompt on a white or grey
 * background. Each draw sets hasEmptyTrainingSlot, and the press handler acts only when it is
 * true, opening the chooser through the training panel.
 */
#include "game/ui/title/training/TrainingSlot.h"

#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/training/TrainingPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(TrainingSlot);

namespace {
constexpr float kIconLength = 200;
}

void TrainingSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
}

// The panel sets no record on an empty slot, so this call is what draws its prompt.
void TrainingSlot::Start() {
    ShowSlot();
}

void TrainingSlot::SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record) {
    characterDataSO = std::move(record);
    ShowSlot();
}

void TrainingSlot::ShowSlot() {
    containerImage = GetComponent<engine::ui::Image>();
    engine::ui::Text* text = contentText.Get();
    if (characterDataSO) {
        // Makes the press handler return at once, as a filled slot cannot take another character.
        hasEmptyTrainingSlot = false;
        TitleCells::ShowIcon(iconImage.Get(), characterDataSO->iconSprite, kIconLength,
                             engine::Color::White());
        if (text)
            text->text = TitleCells::Say(characterDataSO->characterNameCH + "训练中",
                                         characterDataSO->characterName + " training");
        return;
    }
    // The icon is made transparent as well as emptied, so only the background and the prompt show.
    if (engine::ui::Image* icon = iconImage.Get()) icon->sprite.clear(), icon->color = engine::Color::Clear();
    if (text) text->text = TitleCells::Say("选择", "Choose");
    const GameFileManager* save = GameFileManager::Live();
    // Compares how many are training with how many are unlocked: with one of three characters
    // training it is given 1 and 3. Without a live save the slot counts as unavailable and turns
    // grey.
    hasEmptyTrainingSlot = save && CanSendAnother(save->currentGameFile.trainingCharacterList.size(),
                                                  save->currentGameFile.unlockedCharacterList.size());
    if (engine::ui::Image* background = containerImage.Get())
        background->color = hasEmptyTrainingSlot ? engine::Color::White() : engine::Color::Gray();
}

void TrainingSlot::OnPointerDown() {
    // Checked before the base handler, so a filled or grey slot does not even get the common press
    // handling.
    if (!hasEmptyTrainingSlot) return;
    ContainerBase::OnPointerDown();
    if (!characterDataSO)
        if (TrainingPanel* panel = TrainingPanel::instance.Get()) panel->OpenChooseTrainingCharacterPanel();
}

} // namespace game

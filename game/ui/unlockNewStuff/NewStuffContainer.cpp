#include "game/ui/unlockNewStuff/NewStuffContainer.h"

#include "game/manager/AudioManager.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(NewStuffContainer);

namespace {
constexpr float kIconLength = 240; // the announcement is the one thing on screen
// A level's picture is wide: at the portrait's length it would be a strip with paper below it, so
// it takes the cell's width and about the portrait's height.
constexpr float kLevelIconLength = 440;
} // namespace

void NewStuffContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
    v.Field("confirmButton", confirmButton);
}

void NewStuffContainer::OnEnable() {
    // Grows in from nothing at once, so a second tap meant for the cell just confirmed cannot
    // land on this one before the player has seen it.
    FadeIn();
}

void NewStuffContainer::Start() {
    AudioManager::PlayClip("unlock");
}

void NewStuffContainer::SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record) {
    characterDataSO = std::move(record);
    ShowContainer();
}

void NewStuffContainer::SetLevelDataSO(std::shared_ptr<const LevelDataSO> record) {
    levelDataSO = std::move(record);
    ShowContainer();
}

void NewStuffContainer::SetUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record) {
    upgradeDataSO = std::move(record);
    ShowContainer();
}

void NewStuffContainer::ShowContainer() {
    std::string sprite, name;
    float length = kIconLength;
    if (characterDataSO)
        sprite = characterDataSO->iconSprite,
        name = TitleCells::Say(characterDataSO->characterNameCH, characterDataSO->characterName);
    if (levelDataSO) {
        sprite = levelDataSO->levelIcon;
        name = TitleCells::Say(levelDataSO->levelNameCH, levelDataSO->levelName);
        length = kLevelIconLength;
    }
    if (upgradeDataSO) sprite = upgradeDataSO->upgradeIcon, name = upgradeDataSO->ShownName();
    if (engine::ui::Text* t = contentText.Get()) t->text = name;
    TitleCells::ShowIcon(iconImage.Get(), sprite, length, engine::Color::White());
}

void NewStuffContainer::ConfirmButtonClick() {
    if (confirmed_) return;
    // The panel this cell lies in, never "the latest" one.
    UnlockNewStuffPanel* panel = PanelOf<UnlockNewStuffPanel>();
    if (!panel) return;
    confirmed_ = true;
    panel->NewStuffContainerConfirm(this);
}

} // namespace game

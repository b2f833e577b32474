/*
 * Draws one level cell from its record and the save, and offers a pressed level to the chooser
 * panel. ShowContainer must run before a press means anything, since it sets the unlocked and mark
 * flags that OnPointerDown tests. Unlike a character, a level has no training state to block the
 * press.
 */
#include "game/ui/title/levelChoose/LevelChooseContainer.h"

#include "game/manager/DebugManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/levelChoose/LevelChoosePanel.h"

namespace game {

GAME_REGISTER_COMPONENT(LevelChooseContainer);

void LevelChooseContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerImage", containerImage);
    v.Field("iconImage", iconImage);
    v.Field("levelDataSO", levelDataSO);
    v.Field("captionText", captionText);
}

void LevelChooseContainer::SetLevelDataSO(std::shared_ptr<const LevelDataSO> record) {
    levelDataSO = std::move(record);
    ShowContainer();
}

void LevelChooseContainer::ShowContainer() {
    const GameFileManager* save = GameFileManager::Live();
    // With no record or no save the cell stays as last drawn.
    if (!levelDataSO || !save) return;
    const GameFile& f = save->currentGameFile;
    // Either the save lists the level or the debug switch opens all of them; the picture's tint,
    // the caption and the press all follow this one flag.
    unlocked =
        Contains(f.unlockedLevelList, levelDataSO->name) || DebugManager::On(&DebugManager::allUnlocked);
    TitleCells::ShowIcon(iconImage.Get(), levelDataSO->levelIcon, TitleCells::kLevelIconLength,
                         unlocked ? engine::Color::White() : engine::Color::Black());
    if (engine::ui::Text* caption = captionText.Get())
        caption->text = TitleCells::CaptionOf(*levelDataSO, unlocked);
    showRemindMark = Contains(f.remindStuffList, levelDataSO->name);
    if (showRemindMark) ShowRemindMark();
}

void LevelChooseContainer::SetChoose(bool choose) {
    containerImage = GetComponent<engine::ui::Image>();
    TitleCells::SetChooseColor(containerImage.Get(), choose);
}

void LevelChooseContainer::OnPointerDown() {
    // Reported before the unlock test, so a marked level counts as seen even if it cannot be
    // chosen.
    if (showRemindMark && levelDataSO)
        if (GameFileManager* save = GameFileManager::Live()) save->CheckRemindStuff(levelDataSO->name);
    ContainerBase::OnPointerDown();
    // A locked level still gets the base class's press handling above, but the panel's choice
    // stays where it was.
    if (unlocked)
        if (LevelChoosePanel* panel = LevelChoosePanel::instance.Get()) panel->ChooseContainer(this);
}

} // namespace game

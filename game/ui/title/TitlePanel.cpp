/*
 * Rebuilds the character chooser and then the level chooser when asked. Each is reached through a
 * reference set in the scene, and one that is missing is skipped without stopping the other.
 */
#include "game/ui/title/TitlePanel.h"

#include "engine/GameObject.h"

#include "game/ui/title/characterChoose/CharacterChoosePanel.h"
#include "game/ui/title/levelChoose/LevelChoosePanel.h"

namespace game {

GAME_REGISTER_COMPONENT(TitlePanel);

void TitlePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("characterChoosePanel", characterChoosePanel);
    v.Field("levelChoosePanel", levelChoosePanel);
}

void TitlePanel::RefreshPanels() {
    if (CharacterChoosePanel* characters = characterChoosePanel.Get()) characters->SpawnContainers();
    if (LevelChoosePanel* levels = levelChoosePanel.Get()) levels->SpawnContainers();
}

} // namespace game

/*
 * Builds the character cells and keeps the highlighted one in step with the save's current
 * character. SpawnContainers settles the choice, rebuilds the cells and looks the chosen one up by
 * name; a pressed cell arrives through ChooseCharacterChooseContainer, which stores its name. Both
 * end in ShowPanel, which recolours the cells.
 */
#include "game/ui/title/characterChoose/CharacterChoosePanel.h"

#include "engine/ContentStore.h"
#include "game/save/GameFileManager.h"
#include "game/save/TitleChecks.h"
#include "game/ui/title/ChooserCells.h"
#include "game/ui/title/characterChoose/CharacterChooseContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(CharacterChoosePanel);

engine::Ref<CharacterChoosePanel> CharacterChoosePanel::instance;

void CharacterChoosePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerPrefab", containerPrefab);
    v.Field("characterDescText", characterDescText);
}

void CharacterChoosePanel::Awake() {
    instance = this;
}

void CharacterChoosePanel::Start() {
    SpawnContainers();
}

void CharacterChoosePanel::SpawnContainers() {
    GameFileManager* save = GameFileManager::Live();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!save || !store) return;
    // A selection that names nothing playable would leave no cell highlighted and no run to start.
    TitleChecks::SettleRunChoice(*save, *store);
    // Must follow the settling, which may replace the current character: the name read here
    // decides which cell is highlighted.
    if (auto* chosen = ChooserCells::Rebuild(containerPrefab, containerList,
                                             &CharacterChooseContainer::SetCharacterDataSO,
                                             save->currentGameFile.currentCharacter))
        currentChoosedContainer = chosen;
    ShowPanel();
}

void CharacterChoosePanel::ShowPanel() {
    // With no chosen cell all cells take the other colour and the description keeps its last text.
    ChooserCells::Highlight(containerList, currentChoosedContainer.Get(),
                            &CharacterChooseContainer::characterDataSO, characterDescText.Get());
}

void CharacterChoosePanel::ChooseCharacterChooseContainer(CharacterChooseContainer* container) {
    if (!container || !container->characterDataSO) return;
    currentChoosedContainer = container;
    // Without a live save the highlight still moves, but the choice is not stored.
    if (GameFileManager* save = GameFileManager::Live()) {
        save->currentGameFile.currentCharacter = container->characterDataSO->name;
        save->SaveGameFile();
    }
    ShowPanel();
}

} // namespace game

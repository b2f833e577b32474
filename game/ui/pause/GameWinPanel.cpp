/*
 * Ends a won run: settlement first, then a single check for unlocks, then restart or title. The
 * check is reached by the timer from Start or by the first button press, whichever comes sooner,
 * and unlockChecked_ makes the later one do nothing. UnlocksOf compares the level's rewards with
 * the save, and what is new goes to an UnlockNewStuffPanel.
 */
#include "game/ui/pause/GameWinPanel.h"

#include "engine/GameObject.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"
#include "game/util/Prefabs.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(GameWinPanel);

GameWinPanel* GameWinPanel::NewGameWinPanel() {
    return Prefabs::Clone<GameWinPanel>("Prefab/UI/gameWinPanel", GameCanvas::Parent());
}

void GameWinPanel::Start() {
    GameSettlePanel::AttachTo(gameObject());
    // The method is named by a string, so renaming it means changing this text too.
    Invoke("CheckUnlockNewStuff", kReadSeconds);
}

GameWinPanel::Unlocks GameWinPanel::UnlocksOf(const LevelDataSO* level, const GameFile& file) {
    Unlocks out;
    if (!level) return out;
    // Saved unlocks are matched by record name, so a renamed record would count as new again.
    auto has = [](const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    };
    if (level->unlockNewCharacterDataSO &&
        !has(file.unlockedCharacterList, level->unlockNewCharacterDataSO->name))
        out.character = level->unlockNewCharacterDataSO;
    if (level->unlockNewLevelDataSO && !has(file.unlockedLevelList, level->unlockNewLevelDataSO->name))
        out.level = level->unlockNewLevelDataSO;
    return out;
}

void GameWinPanel::CheckUnlockNewStuff() {
    if (unlockChecked_) return;
    // Set before the early returns, so a check that finds no manager, save or unlock is not
    // repeated.
    unlockChecked_ = true;
    const MonsterManager* mm = MonsterManager::instance.Get();
    const GameFileManager* save = GameFileManager::Live();
    if (!mm || !save) return;
    const Unlocks unlocks = UnlocksOf(mm->levelDataSO.get(), save->currentGameFile);
    if (!unlocks.Any()) return;
    // The announcement records each unlock as the player confirms it.
    UnlockNewStuffPanel* panel = UnlockNewStuffPanel::NewUnlockNewStuffPanel();
    if (!panel) return;
    if (unlocks.character) panel->AddNewUnlockCharacter(unlocks.character);
    if (unlocks.level) panel->AddNewUnlockLevel(unlocks.level);
}

bool GameWinPanel::AnnounceFirst() {
    if (unlockChecked_) return false;
    CheckUnlockNewStuff();
    // False when the check opened nothing, so the same press goes on to leave; a press that
    // brought the announcement stays here, and the next one gets past this test.
    return UnlockNewStuffPanel::IsOpen();
}

void GameWinPanel::RestartButtonClick() {
    // The announcement is tried before closing, because it needs the panel to stay; a refused
    // close also stops the restart.
    if (AnnounceFirst() || !GameCanvas::CloseAndResume(this)) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->RestartGame();
}

void GameWinPanel::BackButtonClick() {
    if (AnnounceFirst() || !GameCanvas::CloseAndResume(this)) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->BackToTitle();
}

} // namespace game

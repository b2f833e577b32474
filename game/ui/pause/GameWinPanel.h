#pragma once
// The panel of a won run: the settlement, restart and back to the title, and half a second later
// the announcement of what winning this level unlocks.

#include "engine/Component.h"
#include "game/ui/PanelBase.h"

#include <memory>

namespace game {

class CharacterDataSO;
class LevelDataSO;
struct GameFile;

class GameWinPanel : public PanelBase {
public:
    GAME_COMPONENT(GameWinPanel)

    // A clone of "Prefab/UI/gameWinPanel" on the battle canvas.
    static GameWinPanel* NewGameWinPanel();

    void RestartButtonClick();
    void BackButtonClick();
    void CheckUnlockNewStuff();

    // What winning `level` newly unlocks for `file`: each is null when unset or already unlocked.
    struct Unlocks {
        std::shared_ptr<const CharacterDataSO> character;
        std::shared_ptr<const LevelDataSO> level;
        bool Any() const { return character || level; }
    };
    static Unlocks UnlocksOf(const LevelDataSO* level, const GameFile& file);

    void Start() override;

    GAME_OPERATIONS(GAME_OP(GameWinPanel, RestartButtonClick), GAME_OP(GameWinPanel, BackButtonClick),
                    GAME_OP(GameWinPanel, CheckUnlockNewStuff))
};

} // namespace game

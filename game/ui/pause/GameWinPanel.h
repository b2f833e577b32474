#pragma once
// The panel of a won run: the settlement, restart and back to the title, and, once the player has
// had a moment to read the settlement, the announcement of what winning this level unlocks.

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

    // How long (scaled seconds) the settlement shows alone before an announcement covers it.
    static constexpr float kReadSeconds = 0.5f;

    void Start() override;

    GAME_OPERATIONS(GAME_OP(GameWinPanel, RestartButtonClick), GAME_OP(GameWinPanel, BackButtonClick),
                    GAME_OP(GameWinPanel, CheckUnlockNewStuff))

private:
    // A button pressed before the announcement came brings it at once instead of leaving, so no
    // unlock is passed by; true when it did.
    bool AnnounceFirst();

    bool unlockChecked_ = false;
};

} // namespace game

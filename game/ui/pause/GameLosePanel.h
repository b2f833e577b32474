#pragma once
// The panel of a lost run: the settlement, restart and back to the title. Its buttons leave the
// panel where it is; the scene change replaces everything.

#include "engine/Component.h"
#include "game/ui/PanelBase.h"

namespace game {

class GameLosePanel : public PanelBase {
public:
    GAME_COMPONENT(GameLosePanel)

    // A clone of "Prefab/UI/gameLosePanel" on the battle canvas.
    static GameLosePanel* NewGameLosePanel();

    void RestartButtonClick();
    void BackButtonClick();

    void Start() override;

    GAME_OPERATIONS(GAME_OP(GameLosePanel, RestartButtonClick), GAME_OP(GameLosePanel, BackButtonClick))
};

} // namespace game

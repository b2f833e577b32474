#pragma once
// The pause panel: resume, restart or go back to the title. It pops up at once, without the other
// panels' scale-in, and its buttons remove it at once.

#include "engine/Component.h"

namespace game {

class PausePanel : public engine::Component {
public:
    GAME_COMPONENT(PausePanel)

    // The open pause panel; at most one exists.
    static engine::Ref<PausePanel> instance;

    // A clone of "Prefab/UI/pausePanel" on the battle canvas (the caller has paused the game).
    static PausePanel* NewPausePanel();

    void ResumeButtonClick();
    void RestartButtonClick();
    void BackButtonClick();

    void Awake() override { instance = this; }

    GAME_OPERATIONS(GAME_OP(PausePanel, ResumeButtonClick), GAME_OP(PausePanel, RestartButtonClick),
                    GAME_OP(PausePanel, BackButtonClick))
};

} // namespace game

#pragma once
// The battle canvas of the "game" scene: the choice, pause and end panels and the event banner are
// made as its children. Its pause button and the pause keys open the pause panel.

#include "engine/Component.h"

namespace game {

class GameCanvas : public engine::Component {
public:
    GAME_COMPONENT(GameCanvas)

    static engine::Ref<GameCanvas> instance;

    // The pause button: pauses the game and opens the pause panel, when pausing makes sense.
    void PauseButtonClick();
    // A pause acts only on a run that is still being played and not already stopped (by a pause,
    // a choice panel or the pause panel itself), and not while the scene is being changed.
    static bool CanPause();
    // The parent of panels: this canvas, or nothing outside the battle scene.
    static engine::GameObject* Parent();
    // Removes a panel at once and resumes the game; false when the panel was already gone, so a
    // second press in the same frame does nothing.
    static bool CloseAndResume(engine::Component* panel);

    void Awake() override { instance = this; }

    GAME_OPERATIONS(GAME_OP(GameCanvas, PauseButtonClick))
};

} // namespace game

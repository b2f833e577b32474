#pragma once
// The title's start button, marked until the first run is started to guide a new player.

#include "game/ui/ContainerBase.h"

namespace game {

class StartButton : public ContainerBase {
public:
    GAME_COMPONENT(StartButton)

    // Runs started so far, 0 without a save owner.
    static int RoundIndex();

    void Start() override;
    void OnPointerDown() override;
};

} // namespace game

#pragma once
// The butterfly house, the title's way to the upgrade tree: marked on the visits after exactly one
// run, when the first feathers are there to spend.

#include "game/ui/ContainerBase.h"

namespace game {

class ButterflyHouse : public ContainerBase {
public:
    GAME_COMPONENT(ButterflyHouse)

    void Start() override;
    void OnPointerDown() override;
};

} // namespace game

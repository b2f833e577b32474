/*
 * Shows the reminder mark at start only when the save's round index is exactly 1, and hides it on
 * press.
 */
#include "game/ui/title/ButterflyHouse.h"

#include "game/ui/title/StartButton.h"

namespace game {

GAME_REGISTER_COMPONENT(ButterflyHouse);

void ButterflyHouse::Start() {
    if (StartButton::RoundIndex() == 1) ShowRemindMark();
}

void ButterflyHouse::OnPointerDown() {
    ContainerBase::OnPointerDown();
    HideRemindMark();
}

} // namespace game

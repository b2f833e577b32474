#pragma once
// The arrow over the player, bobbing with the run timer, so the swordsman is found at a glance in
// a crowd.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class PlayerPosRemindContainer : public engine::Component {
public:
    GAME_COMPONENT(PlayerPosRemindContainer)

    engine::Ref<engine::ui::Image> arrowImage;

    // The arrow's height above the container at run time `t`: 8 units of bob.
    static float BobOffset(float t);

    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

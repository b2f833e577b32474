#pragma once
// The slow motion of the boss's death: the game runs at 0.55 for one real second. A pause wins
// over it: started under a pause it leaves the scale at 0, and a pause taken meanwhile still holds
// when the second is over. The object stays, idle, until its scene goes.

#include "engine/Component.h"

namespace game {

class TimeSlowDownLogic : public engine::Component {
public:
    GAME_COMPONENT(TimeSlowDownLogic)

    static constexpr float kSlowScale = 0.55f;
    static constexpr float kRealSeconds = 1;

    // A new object "time slow down" of the current scene.
    static TimeSlowDownLogic* NewTimeSlowDownLogic();

    void Start() override;

private:
    engine::Co SlowDownIE();
};

} // namespace game

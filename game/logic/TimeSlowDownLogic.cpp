#include "game/logic/TimeSlowDownLogic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(TimeSlowDownLogic);

TimeSlowDownLogic* TimeSlowDownLogic::NewTimeSlowDownLogic() {
    return engine::World::Current().CreateGameObject("time slow down")->AddComponent<TimeSlowDownLogic>();
}

void TimeSlowDownLogic::Start() {
    StartCoroutine(SlowDownIE());
}

engine::Co TimeSlowDownLogic::SlowDownIE() {
    // Attack shapes tick on real time under a pause, so the boss can die while a panel is open.
    if (engine::Time::TimeScale() == 0) co_return;
    engine::Time::SetTimeScale(kSlowScale);
    co_await engine::WaitRealSeconds(kRealSeconds);
    if (engine::Time::TimeScale() == kSlowScale) engine::Time::SetTimeScale(1);
}

} // namespace game

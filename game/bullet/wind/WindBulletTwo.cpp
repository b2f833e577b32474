#include "game/bullet/wind/WindBulletTwo.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBulletTwo);

void WindBulletTwo::Start() {
    flight_ = gameObject()->Up();
    BulletNormal::Start();
}

void WindBulletTwo::FixedUpdate() {
    // The base step drifts, spins and strikes again; the flight is this kind's own.
    const float speed = moveSpeed;
    moveSpeed = 0;
    BulletNormal::FixedUpdate();
    moveSpeed = speed;
    engine::GameObject* go = gameObject();
    go->SetPosition(go->Position() + flight_ * (engine::Time::DeltaTime() * moveSpeed));
}

} // namespace game

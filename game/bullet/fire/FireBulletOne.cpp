#include "game/bullet/fire/FireBulletOne.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

GAME_REGISTER_COMPONENT(FireBulletOne);

void FireBulletOne::Start() {
    Bullet::Start();
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
    CircleAttack();
}

void FireBulletOne::FixedUpdate() {
    // No drift and no spin: the embers keep their place on the road.
    scorchTimer_ += engine::Time::DeltaTime();
    if (scorchTimer_ < kScorchSeconds) return;
    scorchTimer_ = 0;
    CircleAttack();
}

} // namespace game

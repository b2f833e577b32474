/*
 * Starts a coroutine that launches a fresh circle at the climbing bullet's current position on
 * every pulse.
 */
#include "game/bullet/lightning/LightningBulletFive.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletFive);

void LightningBulletFive::Start() {
    // Has to precede Bullet::Start, which schedules the destruction from it.
    lastTime = 1;
    Bullet::Start();
    StartCoroutine(PulsesIE());
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

void LightningBulletFive::FixedUpdate() {
    // Its own climb instead of the road's drift and the spin.
    engine::GameObject* go = gameObject();
    go->SetPosition(go->Position() + engine::Vector3(0, engine::Time::DeltaTime() * kRiseSpeed, 0));
}

engine::Co LightningBulletFive::PulsesIE() {
    for (int32_t i = 0; i < kPulses; ++i) {
        // With workTime 3 a circle ticks at about 0, 0.1 and 0.2 s, overlapping the next pulse at
        // 0.15 s.
        CircleAttack();
        co_await engine::WaitRealSeconds(0.15f);
    }
}

} // namespace game

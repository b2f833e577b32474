#include "game/bullet/blood/BloodBulletOne.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBulletOne);

void BloodBulletOne::Start() {
    Bullet::Start();
    StartCoroutine(BeatIE());
}

void BloodBulletOne::Surge(float r) {
    gameObject()->SetLocalScale(engine::Vector3(r, r, r));
    // A circle shape reads the radius at its ticks; with one tick it is read at once.
    const float full = radius;
    radius = r;
    CircleAttack();
    radius = full;
}

engine::Co BloodBulletOne::BeatIE() {
    Surge(radius * kFirstBeat);
    co_await engine::WaitSeconds(kBeatSeconds);
    Surge(radius);
}

} // namespace game

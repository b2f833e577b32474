#include "game/bullet/flower/FlowerBulletFive.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBulletFive);

void FlowerBulletFive::Start() {
    Bullet::Start();
    gameObject()->SetLocalScale(engine::Vector3(width, length, 1));
    StartCoroutine(SweepIE());
}

engine::Co FlowerBulletFive::SweepIE() {
    engine::GameObject* go = gameObject();
    const engine::Vector3 root = go->Position();
    const float aim = go->Rotation();
    for (int i = 0; i < kSteps; ++i) {
        const float angle = aim + kSweepDegrees * (0.5f - static_cast<float>(i) / (kSteps - 1));
        go->SetRotation(angle);
        // The box reaches from the swordsman: its centre half a length out along the turned up.
        go->SetPosition(root + go->Up() * (length * 0.5f));
        StartCoroutine(BoxAttackIE(engine::Vector2(width, length), angle));
        co_await engine::WaitRealSeconds(kStepSeconds);
    }
}

} // namespace game

/*
 * Runs two things side by side: a coroutine that strikes and at last removes the object, and a
 * fixed step that spins it on the player.
 */
#include "game/bullet/water/WaterSixBullet.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/player/Player.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterSixBullet);

void WaterSixBullet::Start() {
    // Set first, so that Bullet::Start() runs with this value in place.
    lastTime = 1;
    Bullet::Start();
    StartCoroutine(PulsesIE());
    gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
}

void WaterSixBullet::FixedUpdate() {
    Bullet::FixedUpdate();
    engine::GameObject* go = gameObject();
    go->SetRotation(go->Rotation() - 2);
    if (const Player* player = Player::instance.Get()) go->SetPosition(player->gameObject()->Position());
}

engine::Co WaterSixBullet::PulsesIE() {
    // With workTime 3 the strikes fall at about 0, 0.15 and 0.3 s, and removal is booked at 0.45
    // s; with zero there is no strike from here and removal is booked at once.
    for (int32_t i = 0; i < workTime; ++i) {
        CircleAttack();
        co_await engine::WaitRealSeconds(0.15f);
    }
    engine::World::Current().Destroy(gameObject(), 0.1f);
}

} // namespace game

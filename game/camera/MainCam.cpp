/*
 * Moves the battle camera and offers its zoom and shake to other code through `instance`. Awake()
 * publishes that reference, while the Camera component is only fetched in Start(), so FixSize()
 * has no effect before then.
 */
#include "game/camera/MainCam.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"
#include "game/save/Preferences.h"

namespace game {

GAME_REGISTER_COMPONENT(MainCam);

engine::Ref<MainCam> MainCam::instance;

void MainCam::Awake() {
    instance = this;
}

void MainCam::Start() {
    thisCamera = GetComponent<engine::Camera>();
}

void MainCam::FixSize(float size) {
    if (engine::Camera* cam = thisCamera.Get()) engine::DOOrthoSize(cam, size, 1);
}

void MainCam::CameraShake() {
    // With the preference off, no shake is begun at all.
    if (!Preferences::Current().screenShake) return;
    engine::DOShakeRotation(gameObject(), 0.15f, 1, 2, 1, true).SetUpdate(true);
}

void MainCam::FixedUpdate() {
    // The climb is gated here alone; FixSize() and CameraShake() work whatever the run's state.
    if (!GameManager::RunIsIdle()) return;
    const Player* player = Player::instance.Get();
    // Without a player the camera still climbs, at a speed of 1.
    const float speed = player ? player->scrollSpeed : 1;
    engine::GameObject* go = gameObject();
    go->SetPosition(go->Position() + engine::Vector3(0, engine::Time::DeltaTime() * speed, 0));
}

} // namespace game

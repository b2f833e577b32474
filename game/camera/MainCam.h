#pragma once
// The battle camera: rides up the road at the player's scroll speed while the run is played, and
// shakes when the player is hit.

#include "engine/Component.h"
#include "engine/render/Camera.h"

namespace game {

class MainCam : public engine::ComponentT<MainCam> {
public:
    GAME_COMPONENT(MainCam)

    static engine::Ref<MainCam> instance;

    engine::Ref<engine::Camera> thisCamera;

    void FixSize(float size);
    void CameraShake();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

} // namespace game

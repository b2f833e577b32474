#include "game/player/Player.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "game/effect/CharacterShadow.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/InputManager.h"

namespace game {

GAME_REGISTER_COMPONENT(Player);

engine::Ref<Player> Player::instance;

void Player::VisitFields(engine::FieldVisitor& v) {
    v.Field("scrollSpeed", scrollSpeed);
    v.Field("moveSpeed", moveSpeed);
}

void Player::Awake() {
    instance = this;
}

void Player::Start() {
    engine::GameObject* go = gameObject();
    CharacterShadow::NewCharacterShadow(go->Position() - engine::Vector3(0, 0.25f, 0), go);
    Invoke("InitData", 0.2f);
}

engine::Vector3 Player::Direction(float horizontal, float vertical) {
    engine::Vector3 d(horizontal, vertical, 0);
    if (d.Magnitude() > 1) d = d.Normalized();
    return d;
}

engine::Vector3 Player::FixPosition(engine::Vector3 p, float r, float cameraY, float step) {
    if (p.x > r) p.x -= step;
    if (p.x < -r) p.x += step;
    if (p.y < cameraY - 7) p.y += step;
    if (p.y > cameraY + 7) p.y -= step;
    return p;
}

void Player::Update() {
    if (InputManager* im = InputManager::instance.Get()) {
        horizontalValue = im->horizontalValue;
        verticalValue = im->verticalValue;
    }
    input = Direction(horizontalValue, verticalValue);
}

void Player::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* go = gameObject();
    engine::Vector3 p = go->Position();
    p.y += scrollSpeed * dt;
    p += input * (dt * moveSpeed);
    const BackgroundManager* bg = BackgroundManager::instance.Get();
    const engine::Camera* cam = engine::Camera::Main();
    const float r = bg ? bg->roadWidthRadius : 2.5f;
    const float camY = cam ? cam->gameObject()->Position().y : p.y;
    go->SetPosition(FixPosition(p, r, camY, dt * moveSpeed));
}

bool Player::InTopPart() const {
    const engine::Camera* cam = engine::Camera::Main();
    return cam && gameObject()->Position().y > cam->gameObject()->Position().y;
}

void Player::InitData() {
    // The character's speed and the run's modifiers arrive with the character loader.
}

} // namespace game

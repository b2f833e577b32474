/*
 * Turns input into bounded movement and handles the player's hits and death. Update stores the
 * latest input direction, and FixedUpdate adds it to the steady upward scroll, then nudges the
 * result back inside the road and the part of the view the HUD leaves free. InitData runs shortly
 * after Start to take speed and healing from the chosen character and the run's data. A hit pushes
 * nearby monsters away and starts a coroutine that holds the invincible flag and the shield for
 * three seconds.
 */
#include "game/player/Player.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/MainCam.h"
#include "game/data/CharacterDataSO.h"
#include "game/effect/CharacterShadow.h"
#include "game/effect/InvincibleShield.h"
#include "game/life/CharacterLife.h"
#include "game/manager/AudioManager.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/InputManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/player/PlayerCharacterController.h"
#include "game/ui/breath/BreathContainer.h"
#include "game/ui/breath/BreathPanel.h"
#include "game/util/Prefabs.h"

#include <algorithm>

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
    // A light ring at his feet, drawn over the demons' bodies, finds the swordsman at a glance in
    // any crowd and on any road.
    if (engine::GameObject* ring = Prefabs::Clone("Prefab/heroRing", go))
        ring->SetLocalPosition(engine::Vector3(0, kRingDrop, 0));
    // The delay lets the character record, loaded 0.1 s after the start, arrive first; until then
    // moveSpeed keeps its field value.
    Invoke("InitData", 0.2f);
}

engine::Vector3 Player::Direction(float horizontal, float vertical) {
    engine::Vector3 d(horizontal, vertical, 0);
    // Keeps diagonals no faster than straight walking: (1, 1) has length 1.41 and becomes (0.71,
    // 0.71), while a half tilt of (0.5, 0) stays slow.
    if (d.Magnitude() > 1) d = d.Normalized();
    return d;
}

engine::Vector3 Player::FixPosition(engine::Vector3 p, float r, float cameraY, float step, float above,
                                    float below) {
    // A position past a bound moves back by one step instead of being clamped, so a player far
    // outside returns gradually. With r = 2.5 and step = 0.02, x = 2.51 becomes 2.49, and exactly
    // 2.5 is left alone.
    if (p.x > r) p.x -= step;
    if (p.x < -r) p.x += step;
    if (p.y < cameraY - below) p.y += step;
    if (p.y > cameraY + above) p.y -= step;
    return p;
}

namespace {
// World units per canvas pixel in a view of this half-height.
float WorldPerPixel(float orthographicSize) {
    return 2 * orthographicSize / engine::Camera::kPixelHeight;
}
} // namespace

float Player::ReachAbove(float size, float topHudPixels) {
    // In a view too small for the HUD and the body the reach is 0, not negative, so the bound sits
    // at the camera's own y.
    return std::clamp(size - topHudPixels * WorldPerPixel(size) - kBodyHalfHeight, 0.0f, kMaxReach);
}

float Player::TopHudPixels() {
    // Starting from the constant makes it the minimum; the panel and its cells can only raise it.
    float bottom = kTopHudPixels;
    const BreathPanel* panel = BreathPanel::instance.Get();
    if (!panel) return bottom;
    auto lowest = [&bottom](const engine::GameObject* go) {
        if (!go || !go->ActiveInHierarchy()) return;
        if (const auto* rt = go->GetComponent<engine::ui::RectTransform>()) {
            const engine::ui::UiRect r = rt->Rect();
            // Canvas y grows downwards here, so y + height is the lower edge. A cell at y = 200
            // with height 50 gives 256 with the gap, which replaces 236.
            bottom = std::max(bottom, r.y + r.height + kHudGapPixels);
        }
    };
    lowest(panel->gameObject());
    for (const engine::Ref<BreathContainer>& cell : panel->containerList)
        if (const BreathContainer* c = cell.Get()) lowest(c->gameObject());
    return bottom;
}

float Player::ReachBelow(float size) {
    return std::clamp(size - kBottomHudPixels * WorldPerPixel(size) - kBodyHalfHeight, 0.0f, kMaxReach);
}

void Player::Update() {
    if (InputManager* im = InputManager::instance.Get()) {
        horizontalValue = im->horizontalValue;
        verticalValue = im->verticalValue;
    }
    // Kept until the next frame, since several fixed steps may use the same direction. Without an
    // input manager the last axis values stay in force.
    input = Direction(horizontalValue, verticalValue);
}

void Player::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* go = gameObject();
    engine::Vector3 p = go->Position();
    p.y += scrollSpeed * dt;
    p += input * (dt * moveSpeed);
    characterLife = GetComponent<CharacterLife>();
    const BackgroundManager* bg = BackgroundManager::instance.Get();
    const engine::Camera* cam = engine::Camera::Main();
    const float r = bg ? bg->roadWidthRadius : 2.5f;
    // Without a camera the bounds centre on the player's own y, so neither vertical test can fire
    // and only the road limits him.
    const float camY = cam ? cam->gameObject()->Position().y : p.y;
    const float above = cam ? ReachAbove(cam->orthographicSize, TopHudPixels()) : kMaxReach;
    const float below = cam ? ReachBelow(cam->orthographicSize) : kMaxReach;
    // The step equals the longest walk of one fixed step, so pushing outwards at full input past a
    // side bound gains no ground.
    go->SetPosition(FixPosition(p, r, camY, dt * moveSpeed, above, below));
}

bool Player::InTopPart() const {
    const engine::Camera* cam = engine::Camera::Main();
    return cam && gameObject()->Position().y > cam->gameObject()->Position().y;
}

void Player::InitData() {
    const TempDataManager* tm = TempDataManager::instance.Get();
    if (CharacterLife* life = GetComponent<CharacterLife>()) life->lifeHeal = tm ? tm->playerHeal : 0;
    const PlayerCharacterController* pcc = PlayerCharacterController::instance.Get();
    // The bonus multiplies the record's speed, not the current moveSpeed, so calling this again
    // doesn't compound it: 2 with a bonus of 0.1 gives 2.2 each time.
    if (pcc && pcc->currentCharacterDataSO)
        moveSpeed = pcc->currentCharacterDataSO->moveSpeed * (1 + (tm ? tm->additionalMoveSpeed : 0));
}

} // namespace game

namespace game {

void Player::PlayerDead() {
    // Set before the manager is told, so code reached from GameLose already sees the player as
    // dead.
    dead = true;
    if (GameManager* gm = GameManager::instance.Get()) gm->GameLose();
}

void Player::PlayerHitted() {
    // A hit may come before the first fixed step has taken the life component.
    if (!characterLife) characterLife = GetComponent<CharacterLife>();
    const engine::Vector3 p = gameObject()->Position();
    if (const MonsterManager* mm = MonsterManager::instance.Get())
        for (Monster* m : mm->GetMonstersInCircle(p, 2))
            m->Pushed((m->gameObject()->Position() - p).Normalized(), 0.02f, 1);
    AudioManager::PlayClip("playerHitted");
    if (MainCam* cam = MainCam::instance.Get()) cam->CameraShake();
    StartCoroutine(InvincibleIE());
}

engine::Co Player::InvincibleIE() {
    if (CharacterLife* life = characterLife.Get()) life->invincible = true;
    if (InvincibleShield* shield = InvincibleShield::NewInvincibleShield()) {
        invincibleShield = shield;
        shield->gameObject()->SetParent(gameObject(), false);
        shield->gameObject()->SetLocalPosition(engine::Vector3::Zero());
    }
    co_await engine::WaitRealSeconds(3);
    // Life and shield are fetched again through their refs, because either may have been destroyed
    // during the wait.
    if (CharacterLife* life = characterLife.Get()) life->invincible = false;
    if (InvincibleShield* shield = invincibleShield.Get())
        engine::World::Current().Destroy(shield->gameObject());
}

} // namespace game

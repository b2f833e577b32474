/*
 * Sizes the road, fits the camera to it and keeps its tiles ahead of the advancing player.
 * Widening the road changes the half-width and reruns the same view setup used at start, so tiles
 * and zoom stay matched. The road picture comes from the level data and is applied separately.
 * Each fixed step compares the tiles with the player's height and moves those left behind.
 */
#include "game/manager/BackgroundManager.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/render/Camera.h"
#include "game/camera/MainCam.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/player/Player.h"

namespace game {

GAME_REGISTER_COMPONENT(BackgroundManager);

engine::Ref<BackgroundManager> BackgroundManager::instance;

void BackgroundManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("bgSpriteRenderers", bgSpriteRenderers);
    v.Field("roadWidthRadius", roadWidthRadius);
}

void BackgroundManager::Awake() {
    instance = this;
}

void BackgroundManager::Start() {
    ShowView();
}

float BackgroundManager::ViewSize(float radius, float screenWidthPixels) {
    // The size grows with both road and screen width: a half-width of 2.5 gives 6 at 1080 pixels
    // and 8 at 1440.
    return radius * 2.4f * (screenWidthPixels / 1080.0f);
}

bool BackgroundManager::TileNeedsWrap(float tileY, float playerY) {
    // With the player at 100, a tile at 69 wraps and one at 70 stays.
    return tileY < playerY - 30;
}

void BackgroundManager::ShowView() {
    for (auto& tile : bgSpriteRenderers)
        if (engine::SpriteRenderer* sr = tile.Get()) {
            // A half-width of 2.5 makes each tile 15 wide, three times the full road.
            sr->size = {roadWidthRadius * 6, 42};
            // The road art repeats every tileSize.y (the tiles' spacing), so overlapping tiles
            // agree where they meet; across, one copy always spans the whole width.
            sr->tileSize.x = sr->size.x;
        }
    MainCam* cam = MainCam::instance.Get();
    engine::Camera* camera = cam ? cam->GetComponent<engine::Camera>() : engine::Camera::Main();
    if (camera) engine::DOOrthoSize(camera, ViewSize(roadWidthRadius, camera->PixelWidth()), 1);
}

void BackgroundManager::InitBg() {
    const MonsterManager* mm = MonsterManager::instance.Get();
    if (!mm || !mm->levelDataSO) return;
    for (auto& tile : bgSpriteRenderers)
        if (engine::SpriteRenderer* sr = tile.Get()) sr->sprite = mm->levelDataSO->roadSprite;
}

void BackgroundManager::RoadWidening() {
    // From 2.5 this gives 3, and the camera size at 1080 pixels eases from 6 to 7.2 over one
    // second.
    roadWidthRadius += 0.5f;
    ShowView();
}

void BackgroundManager::FixedUpdate() {
    if (!GameManager::RunIsIdle()) return;
    const Player* player = Player::instance.Get();
    if (!player) return;
    const float playerY = player->gameObject()->Position().y;
    for (auto& tile : bgSpriteRenderers) {
        engine::SpriteRenderer* sr = tile.Get();
        if (!sr) continue;
        engine::GameObject* go = sr->gameObject();
        const engine::Vector3 p = go->Position();
        // The tile jumps by a fixed 60 instead of to a computed spot, which preserves its offset
        // from the others: 69 becomes 129. A tile moves at most once per step.
        if (TileNeedsWrap(p.y, playerY)) go->SetPosition(p + engine::Vector3(0, 60, 0));
    }
}

} // namespace game

/*
 * Keeps a canvas marker over the player. Each fixed step projects a point a little above the
 * player through the main camera, moves this object's own rect there, then bobs the arrow image
 * inside it by the run timer.
 */
#include "game/ui/PlayerPosRemindContainer.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"

#include <cmath>

namespace game {

GAME_REGISTER_COMPONENT(PlayerPosRemindContainer);

void PlayerPosRemindContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("arrowImage", arrowImage);
}

float PlayerPosRemindContainer::BobOffset(float t) {
    // Swings between 8 and -8: 8 at t = 0, -8 near t = 0.314, with a full cycle about every 0.63
    // of run time.
    return 8 * std::cos(10 * t);
}

void PlayerPosRemindContainer::FixedUpdate() {
    const Player* player = Player::instance.Get();
    engine::ui::Image* arrow = arrowImage.Get();
    // Once the swordsman has fallen there is nobody left to point at.
    if (arrow) arrow->gameObject()->SetActive(player != nullptr);
    const engine::Camera* cam = engine::Camera::Main();
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!player || !cam || !rt) return;
    const engine::Vector3 s =
        cam->WorldToScreenPoint(player->gameObject()->Position() + engine::Vector3(0, 0.5f, 0));
    // Flips the screen's y, so s.y = 0 lands at kPixelHeight and larger values give a smaller
    // canvas y.
    rt->SetCanvasPosition({s.x, engine::Camera::kPixelHeight - s.y});
    const GameManager* gm = GameManager::instance.Get();
    if (arrow) arrow->gameObject()->SetLocalPosition({0, BobOffset(gm ? gm->gameTimer : 0), 0});
}

} // namespace game

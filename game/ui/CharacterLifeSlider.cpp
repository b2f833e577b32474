/*
 * Keeps a life bar beside a character on screen. NewCharacterLifeSlider clones the bar,
 * SetCharacterLife binds and colours it, and FixedUpdate then moves it through Follow. Without a
 * bound life, Follow returns early and the bar stays where it is.
 */
#include "game/ui/CharacterLifeSlider.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/life/CharacterLife.h"
#include "game/manager/ColorManager.h"
#include "game/ui/EffectCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/UI/characterLifeSlider"};
} // namespace

GAME_REGISTER_COMPONENT(CharacterLifeSlider);

void CharacterLifeSlider::VisitFields(engine::FieldVisitor& v) {
    v.Field("slider", slider);
    v.Field("characterLife", characterLife);
    v.Field("sliderValueImage", sliderValueImage);
}

CharacterLifeSlider* CharacterLifeSlider::NewCharacterLifeSlider() {
    return prefab.Clone<CharacterLifeSlider>(EffectCanvas::BasePanel());
}

void CharacterLifeSlider::SetCharacterLife(CharacterLife* life) {
    characterLife = life;
    engine::ui::Image* fill = sliderValueImage.Get();
    const ColorManager* colors = ColorManager::instance.Get();
    if (fill && colors && life)
        fill->color = life->thisCharacterType == CharacterLife::CharacterType::player
                          ? colors->playerSliderColor
                          : colors->monsterSliderColor;
    // Places the bar at once instead of leaving it at its old spot until the next FixedUpdate.
    Follow();
}

void CharacterLifeSlider::UpdateSlider(int lifeMax, int lifeCurrent) {
    if (engine::ui::Slider* s = slider.Get()) {
        s->SetMaxValue(static_cast<float>(lifeMax));
        s->SetValue(static_cast<float>(lifeCurrent));
    }
    // At zero life or below the bar goes after a 0.15 second delay, so the emptied slider can
    // still be seen.
    if (lifeCurrent <= 0) engine::World::Current().Destroy(gameObject(), 0.15f);
}

void CharacterLifeSlider::FixedUpdate() {
    Follow();
}

void CharacterLifeSlider::Follow() {
    const CharacterLife* life = characterLife.Get();
    const engine::Camera* cam = engine::Camera::Main();
    auto* rt = GetComponent<engine::ui::RectTransform>();
    if (!life || !cam || !rt) return;
    // The player's bar is offset by -0.4 in world y, that of any other type by +0.4.
    const float dy = life->thisCharacterType == CharacterLife::CharacterType::player ? -0.4f : 0.4f;
    const engine::Vector3 s =
        cam->WorldToScreenPoint(life->gameObject()->Position() + engine::Vector3(0, dy, 0));
    // Canvas y runs opposite to screen y: s.y = 100 becomes kPixelHeight - 100.
    rt->SetCanvasPosition({s.x, engine::Camera::kPixelHeight - s.y});
}

} // namespace game

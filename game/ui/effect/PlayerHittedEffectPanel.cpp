/*
 * Plays one hit flash on its own clone: FlashIE takes the image from clear to a faint red and
 * back, then destroys the object. Without an image it ends at once.
 */
#include "game/ui/effect/PlayerHittedEffectPanel.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/ui/EffectCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/UI/playerHittedEffectPanel"};
} // namespace

GAME_REGISTER_COMPONENT(PlayerHittedEffectPanel);

void PlayerHittedEffectPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("effectImage", effectImage);
}

PlayerHittedEffectPanel* PlayerHittedEffectPanel::NewPlayerHittedEffectPanel() {
    return prefab.Clone<PlayerHittedEffectPanel>(EffectCanvas::Canvas());
}

void PlayerHittedEffectPanel::Start() {
    StartCoroutine(FlashIE());
}

engine::Co PlayerHittedEffectPanel::FlashIE() {
    engine::ui::Image* image = effectImage.Get();
    if (!image) co_return;
    image->color = engine::Color::Clear();
    // Runs on real time to match the wait below; on game time, a slowed game would begin the
    // fade-out before the red was reached.
    engine::DOColor(image, kFlashColor, kStepSeconds).SetUpdate(true);
    co_await engine::WaitRealSeconds(kStepSeconds);
    // The image may have gone during the wait, so the reference is resolved again.
    if (!(image = effectImage.Get())) co_return;
    engine::DOColor(image, engine::Color::Clear(), kStepSeconds);
    engine::World::Current().Destroy(gameObject(), kDestroyDelay);
}

} // namespace game

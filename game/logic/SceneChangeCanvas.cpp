/*
 * Animates the scene-change mask through the size of one rectangle, where width 3000 covers and
 * width 0 opens. MaskIn and MaskOut tween there through TweenTo, while FastIn and Cover set the
 * size at once. Without an image or its rectangle, these calls do nothing and Covering is false.
 */
#include "game/logic/SceneChangeCanvas.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(SceneChangeCanvas);

engine::Ref<SceneChangeCanvas> SceneChangeCanvas::instance;

void SceneChangeCanvas::VisitFields(engine::FieldVisitor& v) {
    v.Field("maskImage", maskImage);
}

void SceneChangeCanvas::Awake() {
    if (SceneChangeCanvas* first = instance.Get(); first && first != this) {
        engine::World::Current().Destroy(gameObject());
        return;
    }
    instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
    // Must precede MaskOut, whose tween starts from the size set here: 3000 x 2200 to 0 x 4000.
    FastIn();
    MaskOut();
}

SceneChangeCanvas* SceneChangeCanvas::EnsureInstance() {
    if (SceneChangeCanvas* live = instance.Get()) return live;
    Prefabs::Clone("Prefab/UI/sceneChangeCanvas");
    // Read again because the clone registers itself in Awake; still null if none did.
    return instance.Get();
}

void SceneChangeCanvas::TweenTo(engine::Vector2 size) {
    engine::ui::Image* mask = maskImage.Get();
    auto* rt = mask ? mask->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt) return;
    // A new tween takes over from wherever the running one has got to.
    engine::World::Current().tweens.KillTarget(rt->Id());
    // SetUpdate(true) runs the tween on unscaled time, so a time scale of 0 does not freeze the
    // mask.
    engine::DOSizeDelta(rt, size, kTweenSeconds).SetUpdate(true);
}

void SceneChangeCanvas::MaskIn() {
    TweenTo(kCovered);
}

void SceneChangeCanvas::MaskOut() {
    TweenTo(kOpen);
}

void SceneChangeCanvas::FastIn() {
    engine::ui::Image* mask = maskImage.Get();
    if (auto* rt = mask ? mask->GetComponent<engine::ui::RectTransform>() : nullptr) {
        engine::World::Current().tweens.KillTarget(rt->Id());
        rt->sizeDelta = kCoveredAtStart;
    }
}

void SceneChangeCanvas::Cover() {
    engine::ui::Image* mask = maskImage.Get();
    if (auto* rt = mask ? mask->GetComponent<engine::ui::RectTransform>() : nullptr) {
        // A tween left running would overwrite the size set below.
        engine::World::Current().tweens.KillTarget(rt->Id());
        rt->sizeDelta = kCovered;
    }
}

bool SceneChangeCanvas::Covering() const {
    const engine::ui::Image* mask = maskImage.Get();
    const auto* rt = mask ? mask->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Width alone decides: kOpen keeps a height of 4000.
    return rt && rt->sizeDelta.x > 0;
}

} // namespace game

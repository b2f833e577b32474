/*
 * Gives a cell its press reaction, a remind mark and a scale-in. A press removes the mark, shakes
 * the cell and plays a sound. The wobble handle and rest angle persist between presses, so a shake
 * can restart from the same angle.
 */
#include "game/ui/ContainerBase.h"

#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "game/manager/AudioManager.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab remindMarkPrefab{ContainerBase::kRemindMarkTemplate};
} // namespace

void ContainerBase::VisitFields(engine::FieldVisitor& v) {
    v.Field("remindMark", remindMark);
    v.Field("showRemindMark", showRemindMark);
}

void ContainerBase::OnPointerDown() {
    HideRemindMark();
    engine::GameObject* go = gameObject();
    // A new press restarts the wobble from rest, so quick presses cannot leave the cell askew.
    if (wobble_.IsActive()) {
        wobble_.Kill();
        go->SetLocalRotation(restRotation_);
    } else {
        // Read only while no wobble runs; in mid-shake the angle would be a tilted one and would
        // become the new rest.
        restRotation_ = go->LocalRotation();
    }
    wobble_ = engine::DOShakeRotation(go, 0.15f, 10, 10, 10, true).SetUpdate(true);
    AudioManager::PlayClip("click1");
}

void ContainerBase::ShowRemindMark() {
    engine::GameObject* mark = remindMark ? remindMark->gameObject() : nullptr;
    if (!mark) {
        mark = remindMarkPrefab.Clone(gameObject());
        if (!mark) return;
        remindMark = mark->GetComponent<engine::ui::Image>();
    }
    mark->SetActive(true);
    engine::Vector2 size = engine::ui::RectTransform::PlacementOf(*gameObject()).size;
    // The offset is 45% of the cell's size on each axis: a 100 by 60 cell puts the mark at (45,
    // 27).
    mark->SetLocalPosition({0.45f * size.x, 0.45f * size.y, 0});
}

void ContainerBase::HideRemindMark() {
    if (engine::ui::Image* mark = remindMark.Get()) engine::World::Current().Destroy(mark->gameObject());
    // Cleared together with the object, so the next ShowRemindMark clones a new mark.
    remindMark = nullptr;
    showRemindMark = false;
}

void ContainerBase::FadeIn() {
    engine::GameObject* go = gameObject();
    go->SetLocalScale({0, 0, 0});
    engine::DOScale(go, 1.0f, 0.15f).SetUpdate(true);
}

} // namespace game

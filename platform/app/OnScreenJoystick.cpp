/*
 * Turns one pointer's drag into a direction: Begin fixes the centre, Move shifts the knob, and
 * Value and the drawing read both points while the drag lasts. Move and End ignore any pointer but
 * the one that began it.
 */
#include "platform/app/OnScreenJoystick.h"

namespace platform {

using engine::Vector2;

void OnScreenJoystick::Begin(int pointer, Vector2 canvasPx) {
    if (active_) return;
    active_ = true;
    pointer_ = pointer;
    center_ = canvasPx;
    knob_ = canvasPx;
}

void OnScreenJoystick::Move(int pointer, Vector2 canvasPx) {
    if (!active_ || pointer != pointer_) return;
    Vector2 offset = canvasPx - center_;
    float length = offset.Magnitude();
    // Shortens the offset but keeps its direction: (300, 0) becomes (150, 0).
    if (length > kRadius) offset = offset * (kRadius / length);
    knob_ = center_ + offset;
}

void OnScreenJoystick::End(int pointer) {
    if (active_ && pointer == pointer_) active_ = false;
}

Vector2 OnScreenJoystick::Value() const {
    if (!active_) return {};
    // The y terms are swapped because canvas y grows downwards: a knob 75 pixels above the centre
    // gives (0, 0.5).
    Vector2 value{(knob_.x - center_.x) / kRadius, (center_.y - knob_.y) / kRadius};
    // Not rescaled past the dead zone, so values start just above 0.15.
    if (value.Magnitude() <= kDeadZone) return {};
    return value;
}

void OnScreenJoystick::AppendDrawItems(engine::ui::UiDrawList& list) const {
    if (!active_) return;
    static const engine::SpriteId base = engine::SpriteIds::Of("Sprites/UI/joystickBase");
    static const engine::SpriteId knob = engine::SpriteIds::Of("Sprites/UI/joystickKnob");
    auto add = [&list](engine::SpriteId sprite, Vector2 at, float size) {
        engine::ui::UiDrawItem item;
        item.kind = engine::ui::UiDrawItem::Kind::Image;
        item.image.rect = {at.x - size / 2, at.y - size / 2, size, size};
        item.image.sprite = sprite;
        item.image.color = engine::Color(1, 1, 1, 0.5f);
        item.image.preserveAspect = true;
        list.push_back(std::move(item));
    };
    // The base goes in first so that the knob lies over it.
    add(base, center_, kBaseSize);
    add(knob, knob_, kKnobSize);
}

} // namespace platform

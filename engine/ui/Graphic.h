#pragma once
// The base of everything the interface draws (images, texts). `color` is the designer's and the
// game's colour (DOColor and DOFade move it); `tint` is the state colour of a button over it, kept
// apart so that game code setting a button's colour and the press feedback do not fight.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;   // false: the pointer passes through to what lies below
    Color tint = Color::White(); // runtime only, multiplied with color

    void VisitFields(FieldVisitor& v) override;
    Color DrawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    Graphic& operator=(const Graphic&) = default;
};

} // namespace engine::ui

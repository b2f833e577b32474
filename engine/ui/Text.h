#pragma once
// A text in its rectangle, with <color=...> tags (see RichText), wrapped at the rectangle's width.

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

#include <string>

namespace engine::ui {

class Text : public ComponentT<Text, Graphic> {
public:
    GAME_COMPONENT(Text)

    std::string text;
    int fontSize = 36; // canvas pixels
    // UpperLeft 0, UpperCenter 1, UpperRight 2, MiddleLeft 3, MiddleCenter 4, MiddleRight 5,
    // LowerLeft 6, LowerCenter 7, LowerRight 8
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    Color outlineColor = Color::Clear(); // alpha 0: no outline

    void VisitFields(FieldVisitor& v) override;
    // The size the text wants at this width (wrapWidth <= 0: one line per line break).
    Vector2 PreferredSize(float wrapWidth) const;
};

} // namespace engine::ui

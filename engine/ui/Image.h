#pragma once
// A sprite from the content store (or a plain rectangle without one) filling its rectangle. Filled
// images draw part of the sprite: bars, and round cooldown masks.

#include "engine/render/SpriteKey.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };                   // 0, 1
enum class FillMethod { Horizontal, Vertical, Radial360 }; // 0, 1, 2

class Image : public ComponentT<Image, Graphic> {
public:
    GAME_COMPONENT(Image)

    SpriteKey sprite; // content key, e.g. "Sprites/UI/panel"; empty draws a plain rectangle
    ImageType imageType = ImageType::Simple; // not `type`: that key names the component in JSON
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1; // 0 to 1, for Filled
    bool preserveAspect = false;

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine::ui

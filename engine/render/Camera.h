#pragma once
// The orthographic camera: it looks down the z axis at its object's position; orthographicSize is
// half the view height in world units. Screen points are in logical canvas pixels (1080 x 1920),
// origin at the bottom left, y up.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/render/WorldDrawList.h"

namespace engine {

class Camera : public ComponentT<Camera> {
public:
    GAME_COMPONENT(Camera)

    static constexpr float kPixelWidth = kViewPixelWidth;
    static constexpr float kPixelHeight = kViewPixelHeight;

    float orthographicSize = 5;
    Color backgroundColor{0.93f, 0.90f, 0.83f, 1};

    // The first enabled camera, or nullptr.
    static Camera* Main() {
        const World* world = World::CurrentOrNull();
        return world ? world->Enabled<Camera>().front() : nullptr;
    }

    float PixelWidth() const { return kPixelWidth; }
    float PixelHeight() const { return kPixelHeight; }
    float Aspect() const { return kPixelWidth / kPixelHeight; }
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine

/*
 * Converts points between world units and canvas pixels; the two conversions undo each other in x
 * and y, and both return z as 0.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

GAME_REGISTER_COMPONENT(Camera);

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = gameObject()->Position();
    // One factor serves both axes: at orthographicSize 5 it is 1920 / 10 = 192, so a point one
    // unit right of the camera lands at x = 540 + 192 = 732.
    float unitsToPixels = kPixelHeight / (2 * orthographicSize);
    return {(world.x - c.x) * unitsToPixels + kPixelWidth / 2,
            (world.y - c.y) * unitsToPixels + kPixelHeight / 2, 0};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 c = gameObject()->Position();
    float pixelsToUnits = (2 * orthographicSize) / kPixelHeight;
    return {(screen.x - kPixelWidth / 2) * pixelsToUnits + c.x,
            (screen.y - kPixelHeight / 2) * pixelsToUnits + c.y, 0};
}

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
}

} // namespace engine

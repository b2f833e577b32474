#include "engine/render/Camera.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

GAME_REGISTER_COMPONENT(Camera);

namespace {
// Weak references, so a camera that went with its world is simply skipped.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
} // namespace

Camera* Camera::Main() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<Camera>& c) { return !c; });
    return list.empty() ? nullptr : list.front().Get();
}

void Camera::OnEnable() {
    Enabled().push_back(Ref<Camera>(this));
}
void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return c.Id() == Id(); });
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 c = gameObject()->Position();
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

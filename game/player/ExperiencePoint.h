#pragma once
// The pickup a dying monster leaves: experience, a relic token or a feather. It springs away from
// the player, curves back, homes in and is collected on contact.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace game {

class ExperiencePoint : public engine::ComponentT<ExperiencePoint> {
public:
    GAME_COMPONENT(ExperiencePoint)

    enum class PointType : int32_t { Experience = 0, Relic = 1, Feather = 2 };

    engine::Vector3 moveDir;
    float moveSpeed = 2;
    int32_t experienceValue = 3;
    PointType thisPointType = PointType::Experience;
    engine::Ref<engine::SpriteRenderer> experiencePointSR;
    engine::Ref<engine::SpriteRenderer> relicPointSR;
    engine::Ref<engine::SpriteRenderer> featherSR;

    // A clone of "Prefab/experiencePoint" at `pos`; nullptr when the template is missing.
    static ExperiencePoint* NewExperiencePoint(engine::Vector3 pos);
    // Room for `count` pickups at once, taken ahead of a burst of deaths.
    static void Reserve(size_t count);

    void CollectPoint();

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowLook();
};

} // namespace game

#pragma once
// A ring drawn with a line, marking a monster strike's reach.

#include "engine/Component.h"
#include "engine/render/LineRenderer.h"

namespace game {

class CircleRender : public engine::ComponentT<CircleRender> {
public:
    GAME_COMPONENT(CircleRender)

    engine::Ref<engine::LineRenderer> lineRenderer;
    float radius = 0;
    int32_t pointCount = 20; // at least 2; the first and last points coincide

    static CircleRender* NewCircleRender();
    void ShowCircle(float _radius);

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

#pragma once
// A floating damage number in the world: drifts up with the road and goes after a second.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace game {

class TextEffect : public engine::ComponentT<TextEffect> {
public:
    GAME_COMPONENT(TextEffect)

    engine::Ref<engine::TextMesh> textMesh;

    static TextEffect* NewTextEffect(engine::Vector3 position);

    void ShowString(const std::string& text);
    void SetColor(engine::Color color);
    void SetSize(float size);

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

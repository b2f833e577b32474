#pragma once
// A pulsing screen label (the boss's caption, the new-relic label).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class TextSingle : public engine::ComponentT<TextSingle> {
public:
    GAME_COMPONENT(TextSingle)

    engine::Ref<engine::ui::Text> text;

    // A clone of "Prefab/UI/textSingle" without a parent; callers place it.
    static TextSingle* NewTextSingle();

    void ShowText(const std::string& _text);
    void SetColor(engine::Color color);
    void SetSize(int fontSize);

    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

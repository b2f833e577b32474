#pragma once
// Text floating in the world (damage numbers, captions), centred on its object.

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {

class TextMesh : public ComponentT<TextMesh> {
public:
    GAME_COMPONENT(TextMesh)

    std::string text;      // may hold <color=...> tags
    float fontSize = 0.5f; // height of a line in world units before the object's scale
    Color color = Color::White();
    Color outlineColor{0, 0, 0, 0.8f}; // an ink outline keeps numbers readable over anything
    int sortingOrder = 100;

    void VisitFields(FieldVisitor& v) override;
};

} // namespace engine

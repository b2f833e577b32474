#pragma once
// Text floating in the world (damage numbers, captions), centred on its object.

#include "engine/Math.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class TextMesh : public Renderer {
public:
    GAME_COMPONENT(TextMesh)

    std::string text;      // may hold <color=...> tags
    float fontSize = 0.5f; // height of a line in world units before the object's scale
    Color color = Color::White();
    Color outlineColor{0, 0, 0, 0.8f}; // an ink outline keeps numbers readable over anything

    TextMesh() { sortingOrder = 100; } // above the sprites of the fight by default
    void VisitFields(FieldVisitor& v) override;
    void AddDrawItems(WorldDrawList& list) const override;
};

} // namespace engine

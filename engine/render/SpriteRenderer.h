#pragma once
// A sprite drawn in the world: an SVG or PNG from the content store, centred on its object,
// turned and scaled with it.

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteKey.h"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };
// HitFlash draws the sprite as a plain white silhouette (a monster taking a hit), whatever its tint.
enum class SpriteMaterial { Normal, HitFlash };

class SpriteRenderer : public Renderer {
public:
    GAME_COMPONENT(SpriteRenderer)

    SpriteKey sprite; // content key, e.g. "Sprites/Character/body1"; empty draws nothing
    Color color = Color::White();
    Vector2 size{1, 1}; // world units before the object's scale
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Tiled: the sprite repeats every tileSize world units over `size`.
    Vector2 tileSize{1, 1};
    bool flipX = false;
    bool flipY = false;
    SpriteMaterial material = SpriteMaterial::Normal;

    void VisitFields(FieldVisitor& v) override;
    void AddDrawItems(WorldDrawList& list) const override;
};

} // namespace engine

/*
 * Gives the world draw list one flat item per visible sprite component, taking place and turn from
 * its object and size from its own fields times the object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/GameObject.h"

#include <cmath>

namespace engine {

GAME_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("drawMode", drawMode);
    v.Field("tileSize", tileSize);
    v.Field("sortingOrder", sortingOrder);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("material", material);
}

void SpriteRenderer::AddDrawItems(WorldDrawList& list) const {
    // An empty key or a fully transparent tint adds no item.
    if (sprite.Id() == kNoSprite || color.a <= 0) return;
    const GameObject* go = gameObject();
    const Vector3 scale = go->LossyScale();
    WorldDrawSprite s;
    s.sprite = sprite.Id();
    s.position = go->Position();
    s.rotation = go->Rotation();
    s.width = size.x * scale.x;
    s.height = size.y * scale.y;
    // Width and height keep their sign, since a negative one mirrors the sprite, but a repeat
    // needs positive tile sizes: 1 at scale -2 gives 2.
    if (drawMode == SpriteDrawMode::Tiled) {
        s.tileWidth = std::fabs(tileSize.x * scale.x);
        s.tileHeight = std::fabs(tileSize.y * scale.y);
    }
    s.color = color;
    s.flash = material == SpriteMaterial::HitFlash;
    s.flipX = flipX;
    s.flipY = flipY;
    list.AddSprite(s);
}

} // namespace engine

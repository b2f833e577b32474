/*
 * Sizes an image so that its longer side equals a given length and the sprite keeps its
 * proportions.
 */
#include "game/util/GameEngine.h"

#include "engine/ContentStore.h"
#include "engine/render/SpriteInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector2 GameEngine::FixedSize(engine::Vector2 s, float length) {
    if (s.x <= 0 || s.y <= 0) return {length, length}; // an unreadable sprite keeps a square slot
    // At length 100 a 200 x 50 sprite becomes 100 x 25, and a 50 x 200 one becomes 25 x 100.
    if (s.x > s.y) return {length, length * s.y / s.x};
    return {length * s.x / s.y, length};
}

void GameEngine::FixImage(engine::ui::Image* image, float length) {
    if (!image || image->sprite.empty()) return;
    engine::ContentStore* store = engine::ContentStore::Current();
    auto* rect = image->GetComponent<engine::ui::RectTransform>();
    if (!store || !rect) return;
    rect->SetSize(FixedSize(engine::SpriteInfo::PixelSize(*store, image->sprite), length));
}

} // namespace game

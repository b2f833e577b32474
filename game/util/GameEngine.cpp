#include "game/util/GameEngine.h"

namespace game {

engine::Vector2 GameEngine::FixedSize(engine::Vector2 s, float length) {
    if (s.x <= 0 || s.y <= 0) return {length, length}; // an unreadable sprite keeps a square slot
    if (s.x > s.y) return {length, length * s.y / s.x};
    return {length * s.x / s.y, length};
}

} // namespace game

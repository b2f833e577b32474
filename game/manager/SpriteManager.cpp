/*
 * Finds a breath type's cell frame in its family's table and keeps no sprite names of its own.
 */
#include "game/manager/SpriteManager.h"

#include "game/breath/BreathFamily.h"

namespace game {

GAME_REGISTER_COMPONENT(SpriteManager);

engine::Ref<SpriteManager> SpriteManager::instance;

const std::string& SpriteManager::GetBreathTypeContainerImageSprite(BreathType type) const {
    return FrameSpriteOf(type);
}

} // namespace game

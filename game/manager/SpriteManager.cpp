/*
 * Maps a breath type to one of four frame sprite names, which VisitFields exposes as editable
 * fields.
 */
#include "game/manager/SpriteManager.h"

namespace game {

GAME_REGISTER_COMPONENT(SpriteManager);

engine::Ref<SpriteManager> SpriteManager::instance;

void SpriteManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("waterBreathContainerSprite", waterBreathContainerSprite);
    v.Field("lightningBreathContainerSprite", lightningBreathContainerSprite);
    v.Field("beastBreathContainerSprite", beastBreathContainerSprite);
    v.Field("bloodContainerSprite", bloodContainerSprite);
}

// Returns a reference to the field itself, so it holds only while this component lives. Water,
// Fire, Wind and Flower take the default branch.
const std::string& SpriteManager::GetBreathTypeContainerImageSprite(BreathType type) const {
    switch (type) {
    case BreathType::Lightning:
        return lightningBreathContainerSprite;
    case BreathType::Beast:
        return beastBreathContainerSprite;
    case BreathType::Blood:
        return bloodContainerSprite;
    default:
        return waterBreathContainerSprite;
    }
}

} // namespace game

#pragma once
// The cell frame sprites, one per breath type. Each family keeps its frame in its own table
// (game/breath/BreathFamily.h); this is the scene's door to them.

#include "engine/Component.h"
#include "game/data/UpgradeDataSO.h"

#include <string>

namespace game {

class SpriteManager : public engine::ComponentT<SpriteManager> {
public:
    GAME_COMPONENT(SpriteManager)

    static engine::Ref<SpriteManager> instance;

    // The frame of the type's family; the types without a family of their own share the water one.
    const std::string& GetBreathTypeContainerImageSprite(BreathType thisBreathType) const;

    void Awake() override { instance = this; }
};

} // namespace game

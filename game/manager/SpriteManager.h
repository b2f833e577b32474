#pragma once
// Designer-chosen cell frame sprites, one per breath type family.

#include "engine/Component.h"
#include "game/data/UpgradeDataSO.h"

#include <string>

namespace game {

class SpriteManager : public engine::ComponentT<SpriteManager> {
public:
    GAME_COMPONENT(SpriteManager)

    static engine::Ref<SpriteManager> instance;

    std::string waterBreathContainerSprite = "Sprites/UI/cellFrame water";
    std::string lightningBreathContainerSprite = "Sprites/UI/cellFrame lightning";
    std::string beastBreathContainerSprite = "Sprites/UI/cellFrame beast";
    std::string bloodContainerSprite = "Sprites/UI/cellFrame blood";

    // The frame for a breath type; the types without a frame of their own share the water one.
    const std::string& GetBreathTypeContainerImageSprite(BreathType thisBreathType) const;

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

#pragma once
// The road: its half-width (the lateral bound of the play field), the tiles that wrap ahead of the
// player, and the camera zoom that keeps the whole road in view.

#include "engine/Component.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace game {

class BackgroundManager : public engine::ComponentT<BackgroundManager> {
public:
    GAME_COMPONENT(BackgroundManager)

    static engine::Ref<BackgroundManager> instance;

    std::vector<engine::Ref<engine::SpriteRenderer>> bgSpriteRenderers;
    float roadWidthRadius = 2.5f;

    void ShowView();
    void InitBg();
    void RoadWidening();

    // The camera size that fits a road of this half-width on a screen this many pixels wide.
    static float ViewSize(float roadWidthRadius, float screenWidthPixels);
    // A tile falls behind once it is strictly more than 30 units below the player.
    static bool TileNeedsWrap(float tileY, float playerY);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game

#pragma once
// The player character: drifts up the road with the camera, walks by the input axes, and is held
// on the road and inside the camera's view.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class CharacterLife;
class InvincibleShield;

class Player : public engine::ComponentT<Player> {
public:
    GAME_COMPONENT(Player)

    static engine::Ref<Player> instance;

    float scrollSpeed = 1;
    float horizontalValue = 0;
    float verticalValue = 0;
    engine::Vector3 input;
    float moveSpeed = 1;
    engine::Ref<CharacterLife> characterLife; // taken from the same object every fixed step
    bool dead = false;
    engine::Ref<InvincibleShield> invincibleShield;

    bool InTopPart() const;
    void InitData();
    void PlayerDead();
    void PlayerHitted();

    // The movement direction for these axis values: as given, or scaled to length 1 when longer.
    static engine::Vector3 Direction(float horizontal, float vertical);
    // The four strict bound tests, each on the position the previous one left. `above` and `below`
    // are how far from the camera's y the player may stand.
    static engine::Vector3 FixPosition(engine::Vector3 p, float roadWidthRadius, float cameraY, float step,
                                       float above = kMaxReach, float below = kMaxReach);
    // How far above and below the camera the swordsman may walk in a view of this half-height:
    // his whole body stays between the HUD's top rows and the life bar, and never beyond 7 units.
    static float ReachAbove(float orthographicSize, float topHudPixels = kTopHudPixels);
    static float ReachBelow(float orthographicSize);

    static constexpr float kMaxReach = 7;
    // What the battle HUD covers, in canvas pixels: the experience, wave and breath rows at the
    // top (down to 230 px), the life bar at the bottom (up to 116 px); and half the body sprite.
    static constexpr float kTopHudPixels = 236;
    // The canvas pixels the HUD covers at the top now: at least kTopHudPixels, and down to the
    // bottom of the breath row's cells, wherever the layout puts them and however many there are.
    static float TopHudPixels();
    static constexpr float kHudGapPixels = 6; // between the row's lowest edge and his head
    static constexpr float kBottomHudPixels = 122;
    static constexpr float kBodyHalfHeight = 0.65f;
    static constexpr float kRingDrop = -0.38f; // the ring's centre below his, around the feet
    // Where the label of a hit sits: just over his head and its marker, so it is read where he is
    // and never hides him; it keeps that place as he walks, a little larger than a damage number.
    static constexpr float kHitLabelRise = 1.15f;
    static constexpr float kHitLabelSize = 1.35f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(Player, InitData))

private:
    engine::Co InvincibleIE();
};

} // namespace game

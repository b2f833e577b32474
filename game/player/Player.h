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
    // The four strict bound tests, each on the position the previous one left.
    static engine::Vector3 FixPosition(engine::Vector3 p, float roadWidthRadius, float cameraY, float step);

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

#pragma once
// Shows the body of the character chosen on the title screen, loads that character's record and
// sets the player's life from it.

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>
#include <string>

namespace game {

class CharacterDataSO;
class CharacterLife;

class PlayerCharacterController : public engine::ComponentT<PlayerCharacterController> {
public:
    GAME_COMPONENT(PlayerCharacterController)

    static engine::Ref<PlayerCharacterController> instance;

    engine::Ref<engine::GameObject> tanCharacter;
    engine::Ref<engine::GameObject> qiCharacter;
    engine::Ref<engine::GameObject> zhuCharacter;
    engine::Ref<engine::GameObject> douCharacter;
    std::shared_ptr<const CharacterDataSO> currentCharacterDataSO; // loaded 0.1 s after the start
    engine::Ref<CharacterLife> characterLife;

    void LoadCharacterObj();
    void LoadCharacter();
    // The save record's chosen character, or the first character when no save owner exists.
    static std::string CurrentCharacterKey();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(PlayerCharacterController, LoadCharacter))
};

} // namespace game

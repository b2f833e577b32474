#pragma once
// The soft ground shadow under the player and every monster.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterShadow : public engine::ComponentT<CharacterShadow> {
public:
    GAME_COMPONENT(CharacterShadow)

    // Clones "Prefab/characterShadow" at `pos` and parents it to `parent`, keeping the position.
    static CharacterShadow* NewCharacterShadow(engine::Vector3 pos, engine::GameObject* parent);
};

} // namespace game

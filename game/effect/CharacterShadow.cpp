#include "game/effect/CharacterShadow.h"

#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(CharacterShadow);

CharacterShadow* CharacterShadow::NewCharacterShadow(engine::Vector3 pos, engine::GameObject* parent) {
    CharacterShadow* shadow = Prefabs::Clone<CharacterShadow>("Prefab/characterShadow");
    if (!shadow) return nullptr;
    shadow->gameObject()->SetPosition(pos);
    shadow->gameObject()->SetParent(parent, true);
    return shadow;
}

} // namespace game

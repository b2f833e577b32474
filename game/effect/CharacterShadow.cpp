/*
 * Creates a ground shadow by cloning a shared prefab, placing it in the world and only then
 * attaching it to its owner; a failed clone yields nullptr.
 */
#include "game/effect/CharacterShadow.h"

#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/characterShadow"};
} // namespace

GAME_REGISTER_COMPONENT(CharacterShadow);

CharacterShadow* CharacterShadow::NewCharacterShadow(engine::Vector3 pos, engine::GameObject* parent) {
    CharacterShadow* shadow = prefab.Clone<CharacterShadow>();
    if (!shadow) return nullptr;
    shadow->gameObject()->SetPosition(pos);
    shadow->gameObject()->SetParent(parent, true);
    return shadow;
}

} // namespace game

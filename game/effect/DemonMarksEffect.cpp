/*
 * Creates the effect by cloning one prefab, leaving its placement and removal to the caller.
 */
#include "game/effect/DemonMarksEffect.h"

#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/Effect/demonMarksEffect"};
} // namespace

GAME_REGISTER_COMPONENT(DemonMarksEffect);

DemonMarksEffect* DemonMarksEffect::NewDemonMarksEffect() {
    return prefab.Clone<DemonMarksEffect>();
}

} // namespace game

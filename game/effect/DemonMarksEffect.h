#pragma once
// The marks that burn on the player while the demon marks last: parented to the player by the
// demon-marks sequence and destroyed when that sequence ends.

#include "engine/Component.h"

namespace game {

class DemonMarksEffect : public engine::Component {
public:
    GAME_COMPONENT(DemonMarksEffect)

    // A clone of "Prefab/Effect/demonMarksEffect" at the scene root; nullptr without the template.
    static DemonMarksEffect* NewDemonMarksEffect();
};

} // namespace game

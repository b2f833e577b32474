#pragma once
// The base attack's slash: a bullet that strikes with the box shape, turned with the slash and
// centred on it.

#include "game/bullet/Bullet.h"

namespace game {

class SwordSlash : public engine::ComponentT<SwordSlash, Bullet> {
public:
    GAME_COMPONENT(SwordSlash)

    void Start() override;
};

} // namespace game

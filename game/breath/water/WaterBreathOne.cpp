/*
 * Fires one circular bullet placed one radius up the road from the breath.
 */
#include "game/breath/water/WaterBreathOne.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathOne);

namespace {
Prefab prefab{"Prefab/Bullet/waterOneBullet"};
} // namespace

void WaterBreathOne::InitData() {
    BreathBase::InitData();
    breathName = "water 1";
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    FixData();
}

void WaterBreathOne::Work() {
    BreathBase::Work();
    // Using the same modified radius for place and size keeps the circle's lower edge at the
    // breath as it grows.
    if (Bullet* b = CloneBullet(prefab, Position() + engine::Vector3(0, radius, 0))) {
        b->radius = radius;
        b->dmg = dmg;
    }
}

} // namespace game

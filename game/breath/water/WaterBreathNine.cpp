/*
 * Fires one bullet at the breath's position, with damage as the only number handed over.
 */
#include "game/breath/water/WaterBreathNine.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathNine);

namespace {
Prefab prefab{"Prefab/Bullet/waterNineBullet"};
} // namespace

void WaterBreathNine::InitData() {
    BreathBase::InitData();
    breathName = "water 9";
    dmg = 2 * level + 3;
    speed = (0.1f * L() + 0.2f) * 0.5f;
    // No size is set above, so the bullet's extents are not scaled here.
    FixData();
}

void WaterBreathNine::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) b->dmg = dmg;
}

} // namespace game

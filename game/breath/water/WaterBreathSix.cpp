/*
 * Fires one pulsing bullet at the breath's position, with damage and radius that grow by level.
 */
#include "game/breath/water/WaterBreathSix.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathSix);

namespace {
Prefab prefab{"Prefab/Bullet/waterSixBullet"};
} // namespace

void WaterBreathSix::InitData() {
    BreathBase::InitData();
    breathName = "water 6";
    dmg = level + 2;
    speed = 0.1f * L() + 0.2f;
    radius = 0.2f * L() + 1;
    // The same at every level, but set before FixData(), so the bullet gets whatever that call
    // leaves.
    workTime = 4;
    FixData();
}

void WaterBreathSix::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->radius = radius;
        b->dmg = dmg;
        b->workTime = workTime;
    }
}

} // namespace game

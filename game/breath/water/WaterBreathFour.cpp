/*
 * Sets damage and radius from the level and hands them to one bullet cloned at the breath's
 * position.
 */
#include "game/breath/water/WaterBreathFour.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathFour);

namespace {
Prefab prefab{"Prefab/Bullet/waterFourBullet"};
} // namespace

void WaterBreathFour::InitData() {
    BreathBase::InitData();
    breathName = "water 4";
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    FixData();
}

void WaterBreathFour::Work() {
    BreathBase::Work();
    // The base Work() has already run, even when no bullet comes back.
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->radius = radius;
        b->dmg = dmg;
    }
}

} // namespace game

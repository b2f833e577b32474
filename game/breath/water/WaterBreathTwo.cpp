/*
 * Fires one circular bullet centred on the breath, using numbers that InitData() must set
 * beforehand.
 */
#include "game/breath/water/WaterBreathTwo.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathTwo);

namespace {
Prefab prefab{"Prefab/Bullet/waterTwoBullet"};
} // namespace

void WaterBreathTwo::InitData() {
    BreathBase::InitData();
    breathName = "water 2";
    // One point per level: 3 at level 1 and 5 at level 3, before FixData().
    dmg = level + 2;
    speed = 0.1f * L() + 0.3f;
    radius = 0.15f * L() + 0.8f;
    FixData();
}

void WaterBreathTwo::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->radius = radius;
        b->dmg = dmg;
    }
}

} // namespace game

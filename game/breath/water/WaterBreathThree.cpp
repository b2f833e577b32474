/*
 * Fires one bullet from the breath's position, and its level raises damage and speed but not size.
 */
#include "game/breath/water/WaterBreathThree.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathThree);

namespace {
Prefab prefab{"Prefab/Bullet/waterThreeBullet"};
} // namespace

void WaterBreathThree::InitData() {
    BreathBase::InitData();
    breathName = "water 3";
    dmg = 2 * level + 3;
    speed = (0.1f * L() + 0.2f) * 0.35f;
    // Fixed at every level, so only FixData() can change it before Work() copies it.
    radius = 0.5f;
    FixData();
}

void WaterBreathThree::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->radius = radius;
    }
}

} // namespace game

/*
 * Fires one box-shaped bullet standing directly up the road from the breath.
 */
#include "game/breath/water/WaterBreathSeven.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathSeven);

namespace {
Prefab prefab{"Prefab/Bullet/waterSevenBullet"};
} // namespace

void WaterBreathSeven::InitData() {
    BreathBase::InitData();
    breathName = "water 7";
    dmg = 6 * level + 9;
    speed = 0.4f * (0.2f * L() + 0.3f);
    width = 0.2f * L() + 0.3f;
    // Twice the width at each level, before FixData().
    length = 2 * (0.2f * L() + 0.3f);
    FixData();
}

void WaterBreathSeven::Work() {
    BreathBase::Work();
    // Half the modified length puts the box's near edge at the breath, however long it gets.
    if (Bullet* b = CloneBullet(prefab, Position() + engine::Vector3(0, length * 0.5f, 0))) {
        b->dmg = dmg;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

/*
 * Fires one bullet at the breath's position that carries the drop count, damage and radius for the
 * whole storm.
 */
#include "game/breath/lightning/LightningBreathThree.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathThree);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletThree"};
} // namespace

void LightningBreathThree::InitData() {
    BreathBase::InitData();
    breathName = "lightning 3";
    dmg = level + 1;
    speed = 0.1f * L() + 0.2f;
    radius = 0.2f * L() + 1;
    // Level 2 gives 16 drops; set before FixData(), so that call sees the level's own count.
    workTime = 3 * level + 10; // the number of drops
    FixData();
}

void LightningBreathThree::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->workTime = workTime;
        b->radius = radius;
    }
}

} // namespace game

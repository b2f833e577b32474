/*
 * Derives one bullet's numbers from the level and clones it at the breath's position.
 */
#include "game/breath/lightning/LightningBreathFive.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathFive);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletFive"};
} // namespace

void LightningBreathFive::InitData() {
    BreathBase::InitData();
    breathName = "lightning 5";
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    radius = 0.1f * L() + 0.6f;
    // Comes last so the modifiers act on this level's numbers; dmg goes in as 9 at level 3.
    FixData();
}

void LightningBreathFive::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->radius = radius;
    }
}

} // namespace game

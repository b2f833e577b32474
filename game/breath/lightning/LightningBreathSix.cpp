/*
 * Fires one ring bullet centred on the breath, sized by a radius and a band width.
 */
#include "game/breath/lightning/LightningBreathSix.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathSix);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletSix"};
} // namespace

void LightningBreathSix::InitData() {
    BreathBase::InitData();
    breathName = "lightning 6";
    dmg = 3 * level + 5;
    speed = 0.1f * L() + 0.2f;
    radius = (L() + 2) * 0.3f;
    // Both sizes grow with L() + 2, so the band is a third of the radius until FixData() runs.
    ringWidth = 0.1f * L() + 0.2f;
    FixData();
}

void LightningBreathSix::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->radius = radius;
        b->ringWidth = ringWidth;
    }
}

} // namespace game

#include "game/breath/lightning/LightningBreathTwo.h"

#include "game/bullet/Bullet.h"
#include "game/monster/Monster.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathTwo);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletTwo"};
} // namespace

void LightningBreathTwo::InitData() {
    BreathBase::InitData();
    breathName = "lightning 2";
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    radius = 0.4f * L() + 0.8f;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void LightningBreathTwo::Work() {
    // Aimed: without the monster the search found, there is nothing to fire at.
    if (!targetMonster) return;
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position() + DirectionToTarget() * radius)) {
        b->dmg = dmg;
        b->radius = radius;
    }
}

} // namespace game

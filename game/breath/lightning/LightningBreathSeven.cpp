#include "game/breath/lightning/LightningBreathSeven.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathSeven);

namespace {
Prefab prefab{"Prefab/Bullet/LightningBulletSeven"};
} // namespace

void LightningBreathSeven::InitData() {
    BreathBase::InitData();
    breathName = "lightning 7";
    dmg = 5 * level + 10;
    speed = 0.1f * L() + 0.2f;
    width = L() + 2;
    length = 0.5f * L() + 1; // how high it climbs before it strikes, and the height of its box
    FixData();
}

void LightningBreathSeven::Work() {
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

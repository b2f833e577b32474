#include "game/breath/water/WaterBreathFive.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathFive);

namespace {
Prefab prefab{"Prefab/Bullet/waterFiveBullet"};
} // namespace

void WaterBreathFive::InitData() {
    BreathBase::InitData();
    breathName = "water 5";
    dmg = 3 * level + 5;
    speed = (0.1f * L() + 0.2f) * 0.3f;
    radius = 3;
    width = 0.15f;
    length = 3;
    needTarget = true;
    FixData();
}

void WaterBreathFive::Work() {
    BreathBase::Work();
    // Straight up the road whatever the target: the search only decides when to fire.
    if (Bullet* b = CloneBullet(prefab, Position() + engine::Vector3(0, length * 0.5f, 0))) {
        b->gameObject()->SetRotation(0);
        b->radius = radius;
        b->dmg = dmg;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

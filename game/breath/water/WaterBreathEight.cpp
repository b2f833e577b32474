#include "game/breath/water/WaterBreathEight.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathEight);

namespace {
Prefab prefab{"Prefab/Bullet/waterEightBullet"};
} // namespace

void WaterBreathEight::InitData() {
    BreathBase::InitData();
    breathName = "water 8";
    dmg = 2 * level + 3;
    speed = 0.2f * L() + 0.3f;
    radius = 0.2f * L() + 1;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void WaterBreathEight::Work() {
    // Aimed: without the monster the search found, there is nothing to fire at.
    if (!TargetExists()) return;
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position() + DirectionToTarget() * (radius * 0.5f))) {
        b->dmg = dmg;
        b->radius = radius;
    }
}

} // namespace game

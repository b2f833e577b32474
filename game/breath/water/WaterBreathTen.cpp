#include "game/breath/water/WaterBreathTen.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterBreathTen);

namespace {
Prefab prefab{"Prefab/Bullet/waterTenBullet"};
} // namespace

void WaterBreathTen::InitData() {
    BreathBase::InitData();
    breathName = "water 10";
    dmg = 5 * level + 10;
    speed = 0.1f * L() + 0.2f;
    radius = static_cast<float>(level + 2) * 0.35f;
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void WaterBreathTen::Work() {
    // Aimed: without the monster the search found, there is nothing to fire at.
    if (!TargetExists()) return;
    BreathBase::Work();
    if (Bullet* b = CloneBullet(prefab, Position() + DirectionToTarget() * (radius * 0.5f))) {
        b->radius = radius;
        b->dmg = dmg;
    }
}

} // namespace game

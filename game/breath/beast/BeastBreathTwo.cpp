#include "game/breath/beast/BeastBreathTwo.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBreathTwo);

namespace {
Prefab prefab{"Prefab/Bullet/beastBulletTwo"};
} // namespace

void BeastBreathTwo::InitData() {
    BreathBase::InitData();
    breathName = "beast 2";
    dmg = level + 2;
    speed = 0.1f * L() + 0.2f;
    radius = 0.3f * L() + 0.4f;
    // No FixData(): this breath's numbers stay as its level gives them.
}

void BeastBreathTwo::Work() {
    BreathBase::Work();
    // Around the player: the template's own place is the world origin, which the road leaves behind.
    if (Bullet* b = CloneBullet(prefab, Position())) {
        b->dmg = dmg;
        b->radius = radius;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

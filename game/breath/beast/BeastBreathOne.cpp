#include "game/breath/beast/BeastBreathOne.h"

#include "game/bullet/Bullet.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(BeastBreathOne);

namespace {
Prefab prefab{"Prefab/Bullet/beastBulletOne"};
} // namespace

void BeastBreathOne::InitData() {
    BreathBase::InitData();
    breathName = "beast 1";
    dmg = 2 * level + 3;
    width = (L() + 2) * 0.2f;
    length = (L() + 2) * 0.4f;
    speed = (L() + 2) * 0.3f;
    FixData();
}

void BeastBreathOne::Work() {
    BreathBase::Work();
    // The box reaches from the player to `length` straight ahead; the template keeps it upright.
    if (Bullet* b = CloneBullet(prefab, Position() + engine::Vector3(0, length * 0.5f, 0))) {
        b->dmg = dmg;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

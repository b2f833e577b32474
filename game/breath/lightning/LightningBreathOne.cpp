#include "game/breath/lightning/LightningBreathOne.h"

#include "engine/GameObject.h"
#include "game/bullet/Bullet.h"
#include "game/player/Player.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathOne);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletOne"};
} // namespace

void LightningBreathOne::InitData() {
    BreathBase::InitData();
    breathName = "lightning 1";
    dmg = level + 2;
    speed = 0.2f * L() + 0.3f;
    width = (0.1f * L() + 0.2f) * 2;
    length = L() + 2;
    FixData();
}

void LightningBreathOne::Work() {
    BreathBase::Work();
    // Toward the side of the view with more room: down the road once the player is in its top half.
    const Player* player = Player::instance.Get();
    const engine::Vector3 up(0, player && player->InTopPart() ? -1.0f : 1.0f, 0);
    if (Bullet* b = CloneBullet(prefab, Position() + up * (length * 0.5f))) {
        b->gameObject()->SetRotation(engine::RotationFromUp(up));
        b->dmg = dmg;
        b->width = width;
        b->length = length;
    }
}

} // namespace game

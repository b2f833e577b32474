#include "game/breath/lightning/LightningBreathFour.h"

#include "engine/GameObject.h"
#include "game/bullet/Bullet.h"
#include "game/monster/Monster.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBreathFour);

namespace {
Prefab prefab{"Prefab/Bullet/lightningBulletFour"};
} // namespace

void LightningBreathFour::InitData() {
    BreathBase::InitData();
    breathName = "lightning 4";
    dmg = 2 * level + 3;
    speed = 0.1f * L() + 0.2f;
    width = 0.2f * L() + 0.4f;
    length = 0.4f * L() + 2;
    radius = 1; // the search radius: the blade only fires at a demon this close
    // Aimed at the search's monster, so the breath asks for one itself rather than rely on the scene.
    needTarget = true;
    FixData();
}

void LightningBreathFour::Work() {
    // Aimed: without the monster the search found, there is nothing to fire at.
    if (!targetMonster) return;
    BreathBase::Work();
    const engine::Vector3 d = DirectionToTarget();
    // The box reaches from the player to `length` ahead, toward the demon.
    if (Bullet* b = CloneBullet(prefab, Position() + d * (length * 0.5f))) {
        b->dmg = dmg;
        b->width = width;
        b->length = length;
        if (d != engine::Vector3::Zero()) b->gameObject()->SetRotation(engine::RotationFromUp(d));
    }
}

} // namespace game

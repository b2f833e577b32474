#include "game/bullet/lightning/LightningBulletSeven.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(LightningBulletSeven);

void LightningBulletSeven::Start() {
    lastTime = 1;
    Bullet::Start();
    engine::GameObject* go = gameObject();
    startPos = go->Position();
    targetPos = startPos + engine::Vector3(0, length, 0);
    // Rising it is a flat bar of lightning.
    go->SetLocalScale(engine::Vector3(width, 0.1f, 1));
}

void LightningBulletSeven::FixedUpdate() {
    Bullet::FixedUpdate();
    engine::GameObject* go = gameObject();
    if (go->Position().y < targetPos.y) {
        go->SetPosition(go->Position() + engine::Vector3(0, 1, 0)); // one unit a step, not a second
        return;
    }
    if (dealDmg) return;
    dealDmg = true;
    StartCoroutine(BoxAttackIE(engine::Vector2(width, targetPos.y - startPos.y), 0));
    // It falls open over the whole box it strikes.
    go->SetLocalScale(engine::Vector3(width, length, 1));
    engine::World::Current().Destroy(go, 0.25f);
}

} // namespace game

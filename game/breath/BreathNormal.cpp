/*
 * Scales designer numbers by level, then fires one bullet from a named template per Work() call.
 * InitData() leaves the results in the breath's own fields, and Work() copies them to the new
 * bullet, so InitData() has to run first and again after a level change. The speed stays on the
 * breath.
 */
#include "game/breath/BreathNormal.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "game/bullet/Bullet.h"
#include "game/monster/Monster.h"

#include <cmath>

namespace game {

GAME_REGISTER_COMPONENT(BreathNormal);

void BreathNormal::VisitFields(engine::FieldVisitor& v) {
    BreathBase::VisitFields(v);
    v.Field("bulletName", bulletName);
    v.Field("dmgFix", dmgFix);
    v.Field("speedFix", speedFix);
    v.Field("radiusFix", radiusFix);
    v.Field("widthFix", widthFix);
    v.Field("lengthFix", lengthFix);
    v.Field("workTimeFix", workTimeFix);
    v.Field("targetCountFix", targetCountFix);
    v.Field("thisOffsetType", thisOffsetType);
}

void BreathNormal::InitData() {
    BreathBase::InitData();
    // Level 1 gives a factor of 1 and level 3 gives 1.8, so a radiusFix of 0.2 becomes 0.36 and a
    // targetCountFix of 1 rounds to 2. Damage steps separately: dmgFix times 4 at level 3.
    const float a = static_cast<float>(level - 1) * 0.4f + 1;
    speed = speedFix * a;
    radius = radiusFix * a;
    width = widthFix * a;
    length = lengthFix * a;
    dmg = dmgFix * (level + 1);
    workTime = (workTimeFix - 1) * level + 1;
    targetCount =
        static_cast<int32_t>(std::nearbyint(static_cast<double>(a * static_cast<float>(targetCountFix))));
    // Runs before the offset is chosen, so the offset follows the modified radius or length.
    FixData();
    if (workTime == 0) workTime = 1;
    switch (thisOffsetType) {
    case OffsetType::Radius:
        offset = radius;
        break;
    case OffsetType::HalfLength:
        offset = length * 0.5f;
        break;
    case OffsetType::Zero:
        offset = 0;
        break;
    }
}

void BreathNormal::Work() {
    engine::Vector3 d(0, 1, 0);
    // Leaving before the base Work() means a firing without a target does nothing at all.
    if (needTarget) {
        if (!TargetExists()) return;
        d = DirectionToTarget();
    }
    BreathBase::Work();
    // The template is looked up once, not at every firing.
    const engine::GameObject* tpl = bulletTemplate_.Get();
    if (!tpl) {
        engine::ContentStore* store = engine::ContentStore::Current();
        tpl = store ? store->LoadTemplate("Prefab/Bullet/" + bulletName) : nullptr;
        bulletTemplate_ = tpl;
    }
    engine::GameObject* clone = tpl ? engine::World::Current().Instantiate(tpl) : nullptr;
    Bullet* bullet = clone ? clone->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    bullet->dmg = dmg;
    bullet->radius = radius;
    bullet->width = width;
    bullet->length = length;
    bullet->workTime = workTime;
    engine::GameObject* go = bullet->gameObject();
    go->SetPosition(Position());
    // A zero direction gives no angle to turn to, so the bullet keeps its rotation.
    if (d != engine::Vector3::Zero()) go->SetRotation(engine::RotationFromUp(d));
    go->SetPosition(go->Position() + d * offset);
    bullet->targetCount = targetCount;
}

} // namespace game

/*
 * Sets a ring's numbers from the level and fires it, scaled to its radius.
 */
#include "game/breath/blood/BloodBreathFive.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBreathFive);

void BloodBreathFive::InitData() {
    BreathBase::InitData();
    dmg = level + 1;
    speed = 0.1f * L() + 0.3f;
    radius = 0.1f * L() + 1.3f;
    ringWidth = 0.7f;
    hits = {.bleed = 2};
    FixData();
}

void BloodBreathFive::Work() {
    // The bullet is dereferenced here, so a null result skips both the scale and the hit effects.
    if (Bullet* b = Fire({}, Copy::Dmg | Copy::Radius | Copy::RingWidth)) {
        b->gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
        hits.ApplyTo(b);
    }
}

} // namespace game

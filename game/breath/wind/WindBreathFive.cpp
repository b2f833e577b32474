/*
 * Sets a ring's numbers from the level, then fires it and finishes the new bullet with a scale and
 * a push.
 */
#include "game/breath/wind/WindBreathFive.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBreathFive);

void WindBreathFive::InitData() {
    BreathBase::InitData();
    dmg = 4 * level + 8;
    speed = 0.1f * L() + 0.35f;
    radius = 0.15f * L() + 1.6f;
    ringWidth = 0.9f;
    hits = {.knockBack = 1.1f};
    FixData();
}

void WindBreathFive::Work() {
    if (Bullet* b = Fire({}, Copy::Dmg | Copy::Radius | Copy::RingWidth)) {
        // Uses the same radius that Copy::Radius names, so the two should change together.
        b->gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
        hits.ApplyTo(b);
    }
}

} // namespace game

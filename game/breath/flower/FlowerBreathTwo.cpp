/*
 * Sets a ring's numbers from the level, then fires it and finishes the new bullet by hand with a
 * scale and the pollen effect.
 */
#include "game/breath/flower/FlowerBreathTwo.h"

#include "engine/GameObject.h"

namespace game {

GAME_REGISTER_COMPONENT(FlowerBreathTwo);

void FlowerBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = level / 2 + 3;
    speed = 0.05f * L() + 0.25f;
    radius = 0.15f * L() + 1.9f;
    ringWidth = 0.5f;
    hits = {.pollen = 1};
    FixData();
}

void FlowerBreathTwo::Work() {
    // Fire can return null, so the bullet is touched only inside this check.
    if (Bullet* b = Fire({}, Copy::Dmg | Copy::Radius | Copy::RingWidth)) {
        b->gameObject()->SetLocalScale(engine::Vector3(radius, radius, radius));
        hits.ApplyTo(b);
    }
}

} // namespace game

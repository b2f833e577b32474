#include "game/breath/wind/WindBreathTwo.h"

namespace game {

GAME_REGISTER_COMPONENT(WindBreathTwo);

void WindBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = level / 2 + 3;
    speed = 0.05f * L() + 0.3f;
    radius = 5;                  // the search
    width = 0.08f * L() + 0.75f; // the whirlwind's own radius, widened by the range bonuses
    needTarget = true;
    hits = {.knockBack = 0.6f};
    FixData();
}

void WindBreathTwo::Work() {
    if (Bullet* b = Fire({.aim = Shot::Aim::Target, .turn = Shot::Turn::AlongAim}, Copy::Dmg)) {
        b->radius = width;
        hits.ApplyTo(b);
    }
}

} // namespace game

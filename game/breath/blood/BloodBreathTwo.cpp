#include "game/breath/blood/BloodBreathTwo.h"

#include "engine/GameObject.h"
#include "game/monster/Monster.h"

namespace game {

GAME_REGISTER_COMPONENT(BloodBreathTwo);

void BloodBreathTwo::InitData() {
    BreathBase::InitData();
    dmg = 4 * level + 6;
    speed = 0.1f * L() + 0.45f;
    radius = 0.1f * L() + 1.8f;
    length = 0.15f * L() + 1.4f;
    width = 0.35f;
    needTarget = true;
    hits = {.bleed = 1, .bleedDmgBonus = 0.05f};
    FixData();
}

void BloodBreathTwo::Work() {
    // The cross is cut on the monster itself, wherever within reach the search found it.
    const Monster* target = targetMonster.Get();
    const float reach = target ? (target->gameObject()->Position() - Position()).Magnitude() : 0;
    hits.ApplyTo(Fire({.aim = Shot::Aim::Target, .ahead = reach, .turn = Shot::Turn::Upright},
                      Copy::Dmg | Copy::Width | Copy::Length));
}

} // namespace game

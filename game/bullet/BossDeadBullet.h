#pragma once
// The demon king's death burst: centred on the player, a circle of growing radius every quarter of
// a scaled second (0, 3, 6, ... units), each striking for 10000; from the tenth pulse on every
// pulse also strikes every monster still alive, so the road clears and the run can be won. Made by
// the boss's death; it lives 10 scaled seconds. It never touches the player.
//
// With no player (the boss can die from bullets still flying after the player's death, and the
// player object is gone soon after), the burst pulses where it stands and still makes its strike
// on every monster.

#include "engine/render/SpriteRenderer.h"
#include "game/bullet/Bullet.h"

#include <cstdint>

namespace game {

class BossDeadBullet : public Bullet {
public:
    GAME_COMPONENT(BossDeadBullet)

    static constexpr float kPulseInterval = 0.25f; // scaled seconds between pulses
    static constexpr float kPulseStep = 3;         // radius gained per pulse
    static constexpr int32_t kPulseDmg = 10000;
    static constexpr int32_t kStrikeAllFrom = 10; // pulses before every pulse also strikes everyone

    int32_t attakIndex = 0;                        // pulses so far
    engine::Ref<engine::SpriteRenderer> shockRing; // child sprite sized to the sweeping front

    // A clone of "Prefab/Bullet/bossDeadBullet" at the scene root; nullptr when the template is
    // missing. The creator places it where the boss fell, which is where it pulses without a player.
    static BossDeadBullet* NewBossDeadBullet();
    static constexpr const char* kTemplate = "Prefab/Bullet/bossDeadBullet";

    // The radius of pulse `index` (0 for the first).
    static float PulseRadius(int32_t index) { return static_cast<float>(index) * kPulseStep; }
    // Strikes every monster alive at this moment with `dmg`; returns how many were struck.
    static int32_t StrikeAllMonsters(int32_t dmg);

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Pulse();
    // The shock ring sweeps from the last pulse's radius to the next one's between pulses.
    void ShowRing() const;
    // Takes room for `share` (0 to 1) of what the deaths of every monster alive will make, so that
    // the strike on all of them draws on the pools instead of the heap.
    static void ReserveForDeaths(float share);

    float timer = 0; // scaled seconds since the last pulse
};

} // namespace game

#pragma once
// The life of the player and of every monster: takes final damage, declares death to the owner,
// heals and regenerates, runs bleed, pollen and burn, and keeps the life displays in step.

#include "engine/Component.h"

#include <cstdint>

namespace game {

class Monster;
class CharacterLifeSlider;

class CharacterLife : public engine::ComponentT<CharacterLife> {
public:
    GAME_COMPONENT(CharacterLife)

    enum class CharacterType : int32_t { monster = 0, player = 1 };

    int32_t lifeCurrent = 0; // never below 0 after a hit
    int32_t lifeMax = 0;
    engine::Ref<CharacterLifeSlider> characterLifeSlider; // the boss's floating bar only
    engine::Ref<Monster> monster;                         // the owner, for monsters
    CharacterType thisCharacterType = CharacterType::monster;
    bool invincible = false;
    int32_t bleedCount = 0;
    float bleedingTimer = 0;
    int32_t pollenCount = 0;
    float pollenTimer = 0;
    int32_t lifeHeal = 0; // life per regeneration tick (every 10 s)
    float healTimer = 0;  // in tenths of the regeneration period
    int32_t burnCount = 0;
    float burnTimer = 0;

    // Takes `dmg` off the life; returns what it took (0 once dead or while invincible).
    int32_t Hitted(int32_t dmg);
    void Heal(int32_t value);
    void Bleed(int32_t _bleedCount) { bleedCount += _bleedCount; }
    void Pollen(int32_t _pollenCount) { pollenCount += _pollenCount; }
    void Burn(int32_t _burnCount) { burnCount += _burnCount; }
    bool BelowHalfLife() const;
    void InitLifeSlider();
    void UpdatePlayerLifeSliderPanel();
    bool IsDead() const { return dead; }

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The start-up of the life: once, when first active or at the first hit if that comes sooner
    // (a monster spawned in this step can be struck before its own start-up has run).
    void SetUpLife();
    void Dead();
    // One damage-over-time kind: a tick of 1 damage per second while stacks last.
    void DamageTick(int32_t& count, float& timer, float dt, int16_t source);

    bool dead = false;
    bool lifeSetUp = false;
};

} // namespace game

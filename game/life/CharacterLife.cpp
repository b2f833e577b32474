/*
 * Keeps the life of the player or a monster, from setup through damage and healing to death.
 * Direct hits and the bleed, pollen and burn ticks all go through Hitted, which lowers the life,
 * refreshes the bars and calls Dead once when nothing is left. FixedUpdate drives the ticks and
 * the slow regeneration, while the dead and invincible flags decide whether a hit counts at all.
 */
#include "game/life/CharacterLife.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/manager/ColorManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/RunStats.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/save/Preferences.h"
#include "game/ui/CharacterLifeSlider.h"
#include "game/ui/CharacterLifeSliderPanel.h"
#include "game/ui/TextEffect.h"
#include "game/ui/effect/PlayerHittedEffectPanel.h"

#include <algorithm>
#include <string>

namespace game {

GAME_REGISTER_COMPONENT(CharacterLife);

void CharacterLife::VisitFields(engine::FieldVisitor& v) {
    v.Field("lifeCurrent", lifeCurrent);
    v.Field("lifeMax", lifeMax);
    v.Field("characterLifeSlider", characterLifeSlider);
    v.Field("monster", monster);
    v.Field("thisCharacterType", thisCharacterType);
    v.Field("invincible", invincible);
    v.Field("bleedCount", bleedCount);
    v.Field("bleedingTimer", bleedingTimer);
    v.Field("pollenCount", pollenCount);
    v.Field("pollenTimer", pollenTimer);
    v.Field("lifeHeal", lifeHeal);
    v.Field("healTimer", healTimer);
    v.Field("burnCount", burnCount);
    v.Field("burnTimer", burnTimer);
}

void CharacterLife::Start() {
    SetUpLife();
}

// Runs once, from Start or from the first hit if that comes earlier; without the guard a later
// Start would refill the life already lost.
void CharacterLife::SetUpLife() {
    if (lifeSetUp) return;
    lifeSetUp = true;
    monster = GetComponent<Monster>();
    lifeCurrent = lifeMax;
    if (thisCharacterType == CharacterType::player) UpdatePlayerLifeSliderPanel();
    if (Monster* m = monster.Get()) {
        const MonsterManager* mm = MonsterManager::instance.Get();
        const float factor = mm && mm->levelDataSO ? mm->levelDataSO->lifeMultiplier : 1;
        // The level scales a monster's own maximum, so 10 life at factor 1.5 becomes 15; without
        // level data the factor is 1.
        lifeMax = engine::RoundToInt(factor * static_cast<float>(m->lifeMax));
        lifeCurrent = lifeMax;
        if (m->bossMonster) InitLifeSlider();
    }
}

// Returns the damage dealt, or 0 when the hit is ignored. A killing blow returns its full dmg,
// even beyond the life that was left.
int32_t CharacterLife::Hitted(int32_t dmg) {
    if (dead || invincible) return 0;
    SetUpLife();
    lifeCurrent -= dmg;
    if (thisCharacterType != CharacterType::player)
        if (RunStats* stats = RunStats::Current()) stats->NoteLifeTaken(dmg);
    if (!characterLifeSlider) InitLifeSlider();
    if (CharacterLifeSlider* bar = characterLifeSlider.Get()) bar->UpdateSlider(lifeMax, lifeCurrent);
    if (lifeCurrent <= 0) {
        lifeCurrent = 0;
        // Set before Dead() so that a hit arriving during or after the death handling returns 0
        // and cannot start a second death.
        dead = true;
        Dead();
    }
    if (thisCharacterType == CharacterType::player) {
        UpdatePlayerLifeSliderPanel();
        PlayerHittedEffectPanel::NewPlayerHittedEffectPanel();
        if (Player* player = GetComponent<Player>()) player->PlayerHitted();
        const engine::Vector3 above(0, Player::kHitLabelRise, 0);
        if (TextEffect::Number text = TextEffect::NewTextEffect(gameObject()->Position() + above)) {
            text.ShowString(Preferences::Text("受伤 ", "Hurt ") + std::to_string(dmg));
            text.SetColor(ColorManager::kDanger);
            text.SetSize(Player::kHitLabelSize);
            text.FollowPlayer();
        }
    }
    return dmg;
}

void CharacterLife::Dead() {
    // The delay leaves the object in place for the death handlers below and the rest of Hitted.
    engine::World::Current().Destroy(gameObject(), 0.2f);
    if (thisCharacterType == CharacterType::player) {
        if (Player* player = GetComponent<Player>()) player->PlayerDead();
    } else if (Monster* m = monster.Get()) {
        m->MonsterDead();
    }
}

void CharacterLife::Heal(int32_t value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    lifeCurrent = std::clamp(lifeCurrent + value, 0, std::max(lifeMax, 0));
    if (thisCharacterType == CharacterType::player) UpdatePlayerLifeSliderPanel();
}

bool CharacterLife::BelowHalfLife() const {
    // Exactly half counts as below: with lifeMax 30, 15 is enough.
    return static_cast<float>(lifeMax) * 0.5f >= static_cast<float>(lifeCurrent);
}

void CharacterLife::InitLifeSlider() {
    const Monster* m = monster.Get();
    // Only bosses get a bar, so for others Hitted's repeated call ends here.
    if (!m || !m->bossMonster) return;
    CharacterLifeSlider* bar = CharacterLifeSlider::NewCharacterLifeSlider();
    if (!bar) return;
    characterLifeSlider = bar;
    bar->SetCharacterLife(this);
}

void CharacterLife::UpdatePlayerLifeSliderPanel() {
    if (CharacterLifeSliderPanel* panel = CharacterLifeSliderPanel::instance.Get())
        panel->UpdateSlider(lifeCurrent, lifeMax);
}

// Takes one life and one count per full second, so a count of 3 lasts about three seconds. Each
// effect has its own timer.
void CharacterLife::DamageTick(int32_t& count, float& timer, float dt, int16_t source) {
    if (count <= 0) return;
    timer += dt;
    if (timer >= 1) {
        timer = 0;
        // An invincible target takes nothing, yet the count still drops. After a hit that landed,
        // dead tells Credit whether this tick killed.
        const int32_t taken = Hitted(1);
        if (taken > 0 && thisCharacterType != CharacterType::player) RunStats::Credit(source, taken, dead);
        count -= 1;
    }
}

void CharacterLife::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    DamageTick(bleedCount, bleedingTimer, dt, RunStats::kBleed);
    DamageTick(pollenCount, pollenTimer, dt, RunStats::kPollen);
    DamageTick(burnCount, burnTimer, dt, RunStats::kBurn);
    if (lifeHeal > 0) {
        // A tenth of the time step makes the timer reach 1 after about ten seconds, when lifeHeal
        // points are restored at once.
        healTimer += dt * 0.1f;
        if (healTimer >= 1) {
            healTimer = 0;
            Heal(lifeHeal);
        }
    }
}

} // namespace game

#pragma once
// Every number by which the upgrade tree, this run's relics, elements and overall upgrades and the
// demon marks change the run. The appliers (player, life, monsters, breaths, bullets) read the
// fields directly. A fraction is a bonus in which 0.1 stands for +10 %.
//
// Formula fields are rebuilt from their inputs by InitData() (the tree) and InitRelicData() (the
// tree, then this run's picks), so a recomputation can run any number of times; the counters and
// demonMarks are never touched by it. Which field a breath type reads is in kBreathTypeRules.

#include "engine/Component.h"
#include "game/data/UpgradeDataSO.h"

#include <array>
#include <string_view>

namespace game {

class TempDataManager : public engine::ComponentT<TempDataManager> {
public:
    GAME_COMPONENT(TempDataManager)

    static engine::Ref<TempDataManager> instance;

    bool demonMarks = false; // on while at least one demon-marks sequence runs
    int32_t killMonsterCount = 0;
    int32_t additionalLifeMax = 0;
    float additionalExperience = 0;
    float additionalAttackSpeed = 0;
    float additionalMoney = 0;
    float waterBreathAdditionalDmg = 0;
    float lightningBreathAdditionalDmg = 0;
    float beastBreathAdditionalDmg = 0;
    float fireBreathAdditionalDmg = 0;
    float windBreathAdditionalDmg = 0;
    float flowerBreathAdditionalDmg = 0;
    float bloodBreathAdditionalDmg = 0;
    float waterBreathAddtionalSpeed = 0;
    float lightningBreathAdditionalSpeed = 0;
    float beastBreathAdditionalSpeed = 0;
    float fireBreathAdditionalSpeed = 0;
    float windBreathAdditionalSpeed = 0;
    float flowerBreathAdditionalSpeed = 0;
    float bloodBreathAdditionalSpeed = 0;
    float waterBreathAdditionalRange = 0;
    float lightningBreathAdditionalRange = 0; // on top of the all-breath range (see kBreathTypeRules)
    float beastBreathAdditionalRange = 0;     // on top of the all-breath range (see kBreathTypeRules)
    float bloodBreathAdditionalRange = 0;
    float fireBreathAdditionalRange = 0;   // on top of the all-breath range (see kBreathTypeRules)
    float windBreathAdditionalRange = 0;   // on top of the all-breath range (see kBreathTypeRules)
    float flowerBreathAdditionalRange = 0; // on top of the all-breath range (see kBreathTypeRules)
    float allBreathAdditionalDmg = 0;
    int32_t allBreathAdditionalTrueDmgValue = 0;
    float allBreathAdditionalRange = 0;
    int32_t attackDealBleed = 0;
    int32_t playerHeal = 0;
    float fastCDChance = 0;
    float allBreathAdditionalSpeed = 0;
    float additionalMoveSpeed = 0;
    int32_t attackDealPollen = 0;
    float circleShapeAdditionalRange = 0;
    int32_t cirmsonBladeFragmentCount = 0;
    float cirmsonBladeFragmentAdditionalDmg = 0;
    int32_t killAfterGetCirmsonBladeFragment = 0;
    float critChance = 0;
    float belowHalfLifeAdditionalDmg = 0;
    int32_t attackDealBurn = 0;
    int32_t aromaticFlaskCount = 0;
    int32_t useBreathAfterGetAromaticFlask = 0;
    int32_t additionalCritDmg = 0;
    int32_t demonMarkNeedLevel = 0;
    float demonMarkLastTime = 0;

    // The run modifier each rule reads for a breath type, one row per BreathType in enum order, so
    // that the rules' different memberships read as columns. nullptr: the type has no such bonus.
    using Modifier = float TempDataManager::*;
    struct BreathTypeRule {
        BreathType type;
        Modifier bulletDmg;   // added to a bullet's damage when it is made
        Modifier breathDmg;   // scales a breath's damage at every refresh
        Modifier breathSpeed; // scales a breath's speed at every refresh
        Modifier breathRange; // scales a breath's radius, width and length at every refresh
        Modifier typeRange;   // the type's own range, added to breathRange where it is shared
    };
    static const std::array<BreathTypeRule, 7> kBreathTypeRules;
    // The row of a type; nullptr for a value outside the seven types.
    static const BreathTypeRule* RuleFor(BreathType type);
    // The rule's modifier for a type, 0 where the type has none. Outside the seven types the range
    // rule still reads allBreathAdditionalRange, as every type without its own range does.
    float BulletDmgBonus(BreathType type) const;
    float BreathDmgBonus(BreathType type) const;
    float BreathSpeedBonus(BreathType type) const;
    float BreathRangeBonus(BreathType type) const;

    // The ten fields fed by the upgrade tree.
    void InitData();
    // InitData(), then every field fed by this run's relics, elements and overall upgrades.
    void InitRelicData();
    // The same as if the relic, element or overall upgrade `pickedOnceMore` had been taken once more:
    // on a copy, what an offer shows the pick would make of the modifiers.
    void InitRelicData(std::string_view pickedOnceMore);
    // The kill rule: once per monster death, after its drops.
    void KillMonster();
    // The breath rule: once per breath use; every 30 flask points heal the player 1 life.
    void UseBreath();
    // Starts one demon-marks sequence; overlapping sequences keep the marks on until the last ends.
    void ActiveDemonMarks();

    void Awake() override { instance = this; }
    void Start() override { InitRelicData(); }

    // The marks are shown as ink marks (墨纹): the word for them of another well-known work is not ours.
    static constexpr const char* kDemonMarksText = "墨纹开启：攻击速度增加400%，伤害增加300%";
    static constexpr const char* kDemonMarksTextEN = "Ink marks: attack speed +400%, damage +300%";

private:
    engine::Co DemonMarksIE();
    void ShowDemonMarksBanner();
    int32_t runningDemonMarks_ = 0; // demon-marks sequences that have started and not yet ended
};

} // namespace game

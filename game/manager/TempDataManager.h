#pragma once
// Every number by which the upgrade tree, this run's relics, elements and overall upgrades and the
// demon marks change the run. The appliers (player, life, monsters, breaths, bullets) read the
// fields directly. A fraction is a bonus in which 0.1 stands for +10 %.

#include "engine/Component.h"

namespace game {

class TempDataManager : public engine::ComponentT<TempDataManager> {
public:
    GAME_COMPONENT(TempDataManager)

    static engine::Ref<TempDataManager> instance;

    bool demonMarks = false;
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
    float lightningBreathAdditionalRange = 0;
    float beastBreathAdditionalRange = 0;
    float bloodBreathAdditionalRange = 0;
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

    // The kill rule: once per monster death, after its drops.
    void KillMonster();
    // The breath rule: once per breath use.
    void UseBreath();

    void Awake() override { instance = this; }
};

} // namespace game

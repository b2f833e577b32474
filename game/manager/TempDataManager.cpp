/*
 * Turns the levels of tree branches, relics, elements and overall upgrades into run modifiers, and
 * runs the rules for kills, breath uses and demon marks. A recomputation works in layers on the
 * same fields: the tree's share is assigned first, then the picks are assigned or added on top, so
 * the order of the steps decides the result. Breaths and bullets get their bonuses back through a
 * table of member pointers, by row for the type and by column for the rule. Kill and flask
 * progress moves by events instead and survives a recomputation.
 */
#include "game/manager/TempDataManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/ContentKeys.h"
#include "game/effect/DemonMarksEffect.h"
#include "game/life/CharacterLife.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/RelicManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/effect/EventTextEffectContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(TempDataManager);

engine::Ref<TempDataManager> TempDataManager::instance;

using TD = TempDataManager;

// Damage at refresh counts Water, Lightning, Beast and Blood; a bullet's damage counts the six
// element types but not Blood; every type has its speed; Water and Blood have a range of their own
// instead of the all-breath range, the other five have theirs on top of it (so their range
// upgrades widen them, and with none taken they are as wide as every other type).
const std::array<TD::BreathTypeRule, 7> TD::kBreathTypeRules{{
    // type, bulletDmg, breathDmg, breathSpeed, breathRange, typeRange
    {BreathType::Water, &TD::waterBreathAdditionalDmg, &TD::waterBreathAdditionalDmg,
     &TD::waterBreathAddtionalSpeed, &TD::waterBreathAdditionalRange, nullptr},
    {BreathType::Lightning, &TD::lightningBreathAdditionalDmg, &TD::lightningBreathAdditionalDmg,
     &TD::lightningBreathAdditionalSpeed, &TD::allBreathAdditionalRange, &TD::lightningBreathAdditionalRange},
    {BreathType::Beast, &TD::beastBreathAdditionalDmg, &TD::beastBreathAdditionalDmg,
     &TD::beastBreathAdditionalSpeed, &TD::allBreathAdditionalRange, &TD::beastBreathAdditionalRange},
    {BreathType::Fire, &TD::fireBreathAdditionalDmg, nullptr, &TD::fireBreathAdditionalSpeed,
     &TD::allBreathAdditionalRange, &TD::fireBreathAdditionalRange},
    {BreathType::Wind, &TD::windBreathAdditionalDmg, nullptr, &TD::windBreathAdditionalSpeed,
     &TD::allBreathAdditionalRange, &TD::windBreathAdditionalRange},
    {BreathType::Flower, &TD::flowerBreathAdditionalDmg, nullptr, &TD::flowerBreathAdditionalSpeed,
     &TD::allBreathAdditionalRange, &TD::flowerBreathAdditionalRange},
    {BreathType::Blood, nullptr, &TD::bloodBreathAdditionalDmg, &TD::bloodBreathAdditionalSpeed,
     &TD::bloodBreathAdditionalRange, nullptr},
}};

// The enum value is used directly as the row index, so the table's rows must stay in BreathType
// order; the type stored in a row is not checked here. A negative value would turn into a huge
// size_t and fail the same bounds test.
const TD::BreathTypeRule* TD::RuleFor(BreathType type) {
    const auto i = static_cast<size_t>(type);
    if (i >= kBreathTypeRules.size()) return nullptr;
    return &kBreathTypeRules[i];
}

namespace {
// Resolves two member pointers in turn: the column picks a Modifier out of the row, and that
// Modifier picks the float out of tm. Fire with the breathDmg column finds nullptr and gives 0,
// while Fire with bulletDmg gives fireBreathAdditionalDmg.
float Read(const TD& tm, TD::Modifier TD::BreathTypeRule::*column, BreathType type) {
    const TD::BreathTypeRule* rule = TD::RuleFor(type);
    const TD::Modifier field = rule ? rule->*column : nullptr;
    return field ? tm.*field : 0;
}
} // namespace

float TD::BulletDmgBonus(BreathType type) const {
    return Read(*this, &BreathTypeRule::bulletDmg, type);
}
float TD::BreathDmgBonus(BreathType type) const {
    return Read(*this, &BreathTypeRule::breathDmg, type);
}
float TD::BreathSpeedBonus(BreathType type) const {
    return Read(*this, &BreathTypeRule::breathSpeed, type);
}
// With an all-breath range of 0.1 and a Lightning range of 0.3 the sum is 0.4. Water has no
// typeRange, so its second read adds 0 and the all-breath range never reaches it.
float TD::BreathRangeBonus(BreathType type) const {
    if (!RuleFor(type)) return allBreathAdditionalRange;
    return Read(*this, &BreathTypeRule::breathRange, type) + Read(*this, &BreathTypeRule::typeRange, type);
}

namespace {
float F(int n) {
    return static_cast<float>(n);
}
// Without a save manager each branch counts as level 0, which leaves the base values standing,
// such as 7 for demonMarkNeedLevel and 15 for demonMarkLastTime.
int Tree(const char* key) {
    const GameFileManager* save = GameFileManager::instance.Get();
    return save ? save->GetUpgradeTreeBranchLevel(key) : 0;
}
} // namespace

// Each field is assigned, not added to, which wipes what the last recomputation left there. Called
// by itself it therefore drops the relic share from fields that both layers feed, such as
// critChance and playerHeal, until the picks are applied again.
void TD::InitData() {
    additionalLifeMax = Tree(keys::kTreeLifeMax) * 2;
    additionalExperience = F(Tree(keys::kTreeAdditionalExperience)) * 0.05f;
    additionalAttackSpeed = F(Tree(keys::kTreeAttackSpeed)) * 0.05f;
    additionalMoney = F(Tree(keys::kTreeAdditionalMoney)) * 0.05f;
    allBreathAdditionalDmg = F(Tree(keys::kTreeAdditionalDmg)) * 0.05f;
    playerHeal = Tree(keys::kTreeLifeHeal);
    // Falls by one per branch level, so level 2 gives 5; the duration below rises by 5 per level,
    // so level 2 gives 25 seconds.
    demonMarkNeedLevel = 7 - Tree(keys::kTreeDemonMarkLevelReduce);
    demonMarkLastTime = F(Tree(keys::kTreeDemonMarkLastTimeAdditional) * 5 + 15);
    critChance = F(Tree(keys::kTreeCritChanceAdditional)) * 0.05f;
    allBreathAdditionalRange = F(Tree(keys::kTreeBreathRange)) * 0.05f;
}

void TD::InitRelicData() {
    InitRelicData({});
}

// InitData() has to run first, because many lines below add to the tree's values. Without that
// reset a second run would count the relic shares in those fields twice.
void TD::InitRelicData(std::string_view pickedOnceMore) {
    InitData();
    const RelicManager* rm = RelicManager::instance.Get();
    const BreathOverallUpgradeManager* om = BreathOverallUpgradeManager::instance.Get();
    // Compares the key's text and gives 1 on a match, 0 otherwise. All three lookups below add it,
    // so an extra pick counts wherever its key is read: an element key raises both damage and
    // speed.
    auto more = [pickedOnceMore](const char* key) {
        return !pickedOnceMore.empty() && pickedOnceMore == key ? 1 : 0;
    };
    // A missing manager counts as level 0, but the extra pick is still added: level 2 with this
    // key picked once more reads as 3.
    auto relic = [rm, &more](const char* key) { return (rm ? rm->GetRelicLevel(key) : 0) + more(key); };
    auto element = [rm, &more](const char* key) { return (rm ? rm->GetElementLevel(key) : 0) + more(key); };
    auto overall = [om, &more](const char* key) {
        return (om ? om->GetBreathOverallUpgradeLevel(key) : 0) + more(key);
    };

    // Elements, in BreathType order from Water to Flower: damage first, then speed.
    Modifier elementDmg[] = {&TD::waterBreathAdditionalDmg, &TD::lightningBreathAdditionalDmg,
                             &TD::beastBreathAdditionalDmg, &TD::fireBreathAdditionalDmg,
                             &TD::windBreathAdditionalDmg,  &TD::flowerBreathAdditionalDmg};
    // Both arrays are walked with the same index as keys::kElements, so the three orders must
    // match or an element would feed another type's field.
    Modifier elementSpeed[] = {&TD::waterBreathAddtionalSpeed,  &TD::lightningBreathAdditionalSpeed,
                               &TD::beastBreathAdditionalSpeed, &TD::fireBreathAdditionalSpeed,
                               &TD::windBreathAdditionalSpeed,  &TD::flowerBreathAdditionalSpeed};
    // This assignment is what resets the six damage fields, which InitData() does not touch. The
    // relic and overall lines that add to them must stay below it, or their share would be
    // overwritten.
    for (int i = 0; i < 6; ++i)
        this->*elementDmg[i] = F(element(keys::kElements[i])) * 0.1f;
    for (int i = 0; i < 6; ++i)
        this->*elementSpeed[i] = F(element(keys::kElements[i])) * 0.1f;

    // Adds to the tree's share: tree level 3 and relic level 2 give 0.15 + 0.2 = 0.35.
    allBreathAdditionalDmg += F(relic(keys::kRelicVorthanEmblem)) * 0.1f;
    allBreathAdditionalTrueDmgValue = relic(keys::kRelicSunOfTheKelmar);
    allBreathAdditionalRange += F(relic(keys::kRelicWindHaorl)) * 0.1f;
    lightningBreathAdditionalDmg += F(relic(keys::kRelicThunderFeather)) * 0.15f;
    fireBreathAdditionalDmg += F(relic(keys::kRelicFlamePillarBladeShard)) * 0.15f;
    attackDealBleed = relic(keys::kRelicBloodEdge) * 5;
    playerHeal += relic(keys::kRelicButterflyHouseSachet);
    fastCDChance = F(relic(keys::kRelicMistWisp)) * 0.05f;
    allBreathAdditionalSpeed = F(relic(keys::kRelicTrainingBandage)) * 0.05f;
    additionalMoveSpeed = F(relic(keys::kRelicTrainingBandage)) * 0.05f;
    attackDealPollen = relic(keys::kRelicFlowerHairpin) * 5;
    circleShapeAdditionalRange = F(relic(keys::kRelicEchoDrum)) * 0.15f;
    cirmsonBladeFragmentCount = relic(keys::kRelicCirmsonBladeFragment);
    critChance += F(relic(keys::kRelicNecklace)) * 0.1f;
    belowHalfLifeAdditionalDmg = F(relic(keys::kRelicPillarCrest)) * 0.15f;
    attackDealBurn = relic(keys::kRelicBloodPouch) * 5;
    aromaticFlaskCount = relic(keys::kRelicAromaticFlask);
    // The talisman grows with the level at this recomputation, not at every level-up.
    const PlayerLevelController* plc = PlayerLevelController::instance.Get();
    // Relic level 2 at player level 10 adds 2 * 0.01 * 10 = 0.2 to the tree's attack speed.
    // Without a level controller the level counts as 0 and nothing is added.
    additionalAttackSpeed += F(relic(keys::kRelicStillnessTallsman)) * 0.01f * F(plc ? plc->level : 0);
    additionalCritDmg = relic(keys::kRelicSoundBell);

    // Stacks on the element's share: element level 2 and one overall upgrade give 0.2 + 0.3 = 0.5.
    waterBreathAdditionalDmg += F(overall(keys::kOverallWaterDamage)) * 0.3f;
    waterBreathAddtionalSpeed += F(overall(keys::kOverallWaterSpeed)) * 0.3f;
    // Assigned, since no earlier step resets or feeds this field; adding here would make it grow
    // with each recomputation. The other types' range lines follow the same rule.
    waterBreathAdditionalRange = F(overall(keys::kOverallWaterRange)) * 0.3f;
    lightningBreathAdditionalDmg += F(overall(keys::kOverallLightningDamage)) * 0.3f;
    lightningBreathAdditionalSpeed += F(overall(keys::kOverallLightningSpeed)) * 0.3f;
    lightningBreathAdditionalRange = F(overall(keys::kOverallLightningRange)) * 0.3f;
    beastBreathAdditionalDmg += F(overall(keys::kOverallBeastDamage)) * 0.3f;
    beastBreathAdditionalSpeed += F(overall(keys::kOverallBeastSpeed)) * 0.3f;
    beastBreathAdditionalRange = F(overall(keys::kOverallBeastRange)) * 0.3f;
    // Blood is not among the six elements reset above, so its damage and speed are assigned here
    // as well, unlike those of the other types.
    bloodBreathAdditionalDmg = F(overall(keys::kOverallBloodDamage)) * 0.3f;
    bloodBreathAdditionalSpeed = F(overall(keys::kOverallBloodSpeed)) * 0.3f;
    bloodBreathAdditionalRange = F(overall(keys::kOverallBloodRange)) * 0.3f;
    // The overall upgrades of the families that came after the first four; their damage, like their
    // element's, is added to each bullet as it is made.
    fireBreathAdditionalDmg += F(overall(keys::kOverallFireDamage)) * 0.3f;
    fireBreathAdditionalSpeed += F(overall(keys::kOverallFireSpeed)) * 0.3f;
    fireBreathAdditionalRange = F(overall(keys::kOverallFireRange)) * 0.3f;
    windBreathAdditionalDmg += F(overall(keys::kOverallWindDamage)) * 0.3f;
    windBreathAdditionalSpeed += F(overall(keys::kOverallWindSpeed)) * 0.3f;
    windBreathAdditionalRange = F(overall(keys::kOverallWindRange)) * 0.3f;
    flowerBreathAdditionalDmg += F(overall(keys::kOverallFlowerDamage)) * 0.3f;
    flowerBreathAdditionalSpeed += F(overall(keys::kOverallFlowerSpeed)) * 0.3f;
    flowerBreathAdditionalRange = F(overall(keys::kOverallFlowerRange)) * 0.3f;
}

// Kills made before the first fragment is held do not count towards the ten.
void TD::KillMonster() {
    // killMonsterCount is counted by the spawner when a monster leaves the live list.
    if (cirmsonBladeFragmentCount < 1) return;
    // The counter rises before the test, so the tenth kill itself pays out. The fragment count is
    // read at that moment: with 3 fragments it adds 0.03, even if the third was picked up after
    // the ninth kill.
    if (++killAfterGetCirmsonBladeFragment >= 10) {
        killAfterGetCirmsonBladeFragment = 0;
        cirmsonBladeFragmentAdditionalDmg += static_cast<float>(cirmsonBladeFragmentCount) * 0.01f;
    }
}

// Each use adds one point per flask, so one flask heals on the 30th use. Four flasks reach 32 on
// the eighth use, and the 2 points above 30 are dropped by the reset to 0.
void TD::UseBreath() {
    if (aromaticFlaskCount < 1) return;
    useBreathAfterGetAromaticFlask += aromaticFlaskCount;
    if (useBreathAfterGetAromaticFlask < 30) return;
    useBreathAfterGetAromaticFlask = 0;
    // Breaths go on firing for a moment after the player's object is gone.
    const Player* player = Player::instance.Get();
    // The points are already spent here, so a missing player or life component means this heal is
    // lost, not postponed.
    if (CharacterLife* life = player ? player->GetComponent<CharacterLife>() : nullptr) life->Heal(1);
}

void TD::ActiveDemonMarks() {
    StartCoroutine(DemonMarksIE());
}

// The counter, not the flag, tracks overlap. With a duration of 15 seconds and starts at 0 and 10,
// the first sequence ends at 15 and leaves the counter at 1, so the marks stay on until 25. Each
// sequence makes and destroys its own effect.
engine::Co TD::DemonMarksIE() {
    ++runningDemonMarks_;
    demonMarks = true;
    ShowDemonMarksBanner();
    // Held as a Ref across the wait and asked again through Get() afterwards, so no raw pointer
    // from before the wait is used to destroy it.
    engine::Ref<DemonMarksEffect> effect = DemonMarksEffect::NewDemonMarksEffect();
    const Player* player = Player::instance.Get();
    if (DemonMarksEffect* e = effect.Get()) {
        if (player) {
            // The parent comes first because the zero position below is local, and so puts the
            // effect on the player. Without a player the effect stays unparented and the marks
            // still run.
            e->gameObject()->SetParent(player->gameObject(), false);
            e->gameObject()->SetLocalPosition(engine::Vector3::Zero());
        }
    }
    co_await engine::WaitSeconds(demonMarkLastTime);
    // A later start keeps the marks on until its own sequence ends.
    if (--runningDemonMarks_ <= 0) {
        // Keeps the counter from staying below zero, which would make a later overlapping start
        // switch the marks off too early.
        runningDemonMarks_ = 0;
        demonMarks = false;
    }
    if (DemonMarksEffect* e = effect.Get()) engine::World::Current().Destroy(e->gameObject());
}

// Runs at each start, also while earlier marks are still on; when no container can be made, the
// marks simply start without a banner.
void TD::ShowDemonMarksBanner() {
    if (EventTextEffectContainer* banner = EventTextEffectContainer::NewEventTextEffectContainer())
        banner->ShowText(Preferences::Text(kDemonMarksText, kDemonMarksTextEN));
}

} // namespace game

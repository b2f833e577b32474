// The run modifiers and the three run registers that feed them: what the tree, relics, elements and
// overall upgrades give, the kill and flask counters, and the demon marks.

#include "BreathTestSupport.h"

#include "engine/GameObject.h"
#include "engine/LaunchOptions.h"
#include "game/breath/water/WaterBreathOne.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/effect/DemonMarksEffect.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/GameFileManager.h"
#include "game/scenario/SampleFight.h"
#include "game/ui/choice/UpgradeChoosePanel.h"

#include <gtest/gtest.h>

using engine::Vector3;
using namespace game;
using TD = TempDataManager;

namespace {

// Gives each test its own breath world plus a save whose upgrade tree starts empty. Tests feed in
// tree levels and relics, then read the resulting bonuses from w.Temp().
struct RunModifierTest : ::testing::Test {
    BreathTestWorld w;
    // Created inside w.world, so it must stay declared after w: members are initialized in the
    // order of their declaration.
    GameFileManager* save = w.world.CreateGameObject("save")->AddComponent<GameFileManager>();

    // Only writes the level into the save. The bonuses change at the next InitRelicData, so a test
    // must call that after its last Tree, or add a relic, which recomputes them too.
    void Tree(const char* key, int level) {
        save->currentGameFile.upgradeTreeBranchList.push_back({key, level});
    }
    std::shared_ptr<const RelicDataSO> Relic(const std::string& key) {
        return w.scenario.Content().Load<RelicDataSO>(std::string(RelicDataSO::kFolder) + "/" + key);
    }
    // Adds the copies one by one, as a run would. Each AddRelicDataSO recomputes the bonuses, so
    // the values can be read right afterwards without InitRelicData.
    void TakeRelic(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i)
            w.relics->AddRelicDataSO(Relic(key));
    }
};

// Every formula field, for checking them all at once.
const std::pair<const char*, float TD::*> kFloatFields[] = {
    {"additionalExperience", &TD::additionalExperience},
    {"additionalAttackSpeed", &TD::additionalAttackSpeed},
    {"additionalMoney", &TD::additionalMoney},
    {"waterBreathAdditionalDmg", &TD::waterBreathAdditionalDmg},
    {"lightningBreathAdditionalDmg", &TD::lightningBreathAdditionalDmg},
    {"beastBreathAdditionalDmg", &TD::beastBreathAdditionalDmg},
    {"fireBreathAdditionalDmg", &TD::fireBreathAdditionalDmg},
    {"windBreathAdditionalDmg", &TD::windBreathAdditionalDmg},
    {"flowerBreathAdditionalDmg", &TD::flowerBreathAdditionalDmg},
    {"bloodBreathAdditionalDmg", &TD::bloodBreathAdditionalDmg},
    {"waterBreathAddtionalSpeed", &TD::waterBreathAddtionalSpeed},
    {"lightningBreathAdditionalSpeed", &TD::lightningBreathAdditionalSpeed},
    {"beastBreathAdditionalSpeed", &TD::beastBreathAdditionalSpeed},
    {"fireBreathAdditionalSpeed", &TD::fireBreathAdditionalSpeed},
    {"windBreathAdditionalSpeed", &TD::windBreathAdditionalSpeed},
    {"flowerBreathAdditionalSpeed", &TD::flowerBreathAdditionalSpeed},
    {"bloodBreathAdditionalSpeed", &TD::bloodBreathAdditionalSpeed},
    {"waterBreathAdditionalRange", &TD::waterBreathAdditionalRange},
    {"lightningBreathAdditionalRange", &TD::lightningBreathAdditionalRange},
    {"beastBreathAdditionalRange", &TD::beastBreathAdditionalRange},
    {"bloodBreathAdditionalRange", &TD::bloodBreathAdditionalRange},
    {"fireBreathAdditionalRange", &TD::fireBreathAdditionalRange},
    {"windBreathAdditionalRange", &TD::windBreathAdditionalRange},
    {"flowerBreathAdditionalRange", &TD::flowerBreathAdditionalRange},
    {"allBreathAdditionalDmg", &TD::allBreathAdditionalDmg},
    {"allBreathAdditionalRange", &TD::allBreathAdditionalRange},
    {"fastCDChance", &TD::fastCDChance},
    {"allBreathAdditionalSpeed", &TD::allBreathAdditionalSpeed},
    {"additionalMoveSpeed", &TD::additionalMoveSpeed},
    {"circleShapeAdditionalRange", &TD::circleShapeAdditionalRange},
    {"critChance", &TD::critChance},
    {"belowHalfLifeAdditionalDmg", &TD::belowHalfLifeAdditionalDmg},
};
// A table of its own because a pointer to a float member cannot point to an int32_t member. A
// field missing from both tables is not covered by the fresh save test.
const std::pair<const char*, int32_t TD::*> kIntFields[] = {
    {"additionalLifeMax", &TD::additionalLifeMax},
    {"allBreathAdditionalTrueDmgValue", &TD::allBreathAdditionalTrueDmgValue},
    {"attackDealBleed", &TD::attackDealBleed},
    {"playerHeal", &TD::playerHeal},
    {"attackDealPollen", &TD::attackDealPollen},
    {"cirmsonBladeFragmentCount", &TD::cirmsonBladeFragmentCount},
    {"attackDealBurn", &TD::attackDealBurn},
    {"aromaticFlaskCount", &TD::aromaticFlaskCount},
    {"additionalCritDmg", &TD::additionalCritDmg},
};

} // namespace

TEST_F(RunModifierTest, AFreshSaveGivesSevenLevelsFifteenSecondsAndNothingElse) {
    // With no tree levels and no relics, what remains are the base values: a step of 7 levels and
    // marks of 15 seconds.
    w.Temp().InitRelicData();
    EXPECT_EQ(w.Temp().demonMarkNeedLevel, 7);
    EXPECT_EQ(w.Temp().demonMarkLastTime, 15);
    for (const auto& [name, field] : kFloatFields)
        EXPECT_EQ(w.Temp().*field, 0) << name;
    for (const auto& [name, field] : kIntFields)
        EXPECT_EQ(w.Temp().*field, 0) << name;
}

TEST_F(RunModifierTest, TreeLevelsShortenTheMarksStepAndLengthenTheMarks) {
    Tree("c3 demon mark level reduce", 2);
    Tree("c4 demon mark last time additional", 1);
    Tree("c1 additional dmg", 3);
    w.Temp().InitRelicData();
    // Two levels of c3 take one each from the base, 7 - 2 = 5; one level of c4 adds five seconds,
    // 15 + 5 = 20.
    EXPECT_EQ(w.Temp().demonMarkNeedLevel, 5);
    EXPECT_EQ(w.Temp().demonMarkLastTime, 20);
    // Compared exactly, so the product must be formed in the same way, level times 0.05f in float.
    // Adding 0.05f three times could differ in the last bit.
    EXPECT_EQ(w.Temp().allBreathAdditionalDmg, 3.0f * 0.05f);
}

TEST_F(RunModifierTest, RelicsStackAndEveryRecomputationGivesTheSame) {
    TakeRelic("09 training bandage", 2);
    // One bandage gives 0.05 to both speeds, so two give 0.1.
    EXPECT_FLOAT_EQ(w.Temp().allBreathAdditionalSpeed, 0.1f);
    EXPECT_FLOAT_EQ(w.Temp().additionalMoveSpeed, 0.1f);
    EXPECT_EQ(w.relics->relicWithCountList.size(), 1u);
    EXPECT_EQ(w.relics->GetRelicLevel("09 training bandage"), 2);
    EXPECT_EQ(w.relics->GetRelicLevel("09 Training Bandage"), 0); // keys match exactly
    TakeRelic("01 vorthan emblem");
    Tree("c1 additional dmg", 1);
    // Each pass must start from zero. If InitRelicData added to the old values, the tree's 0.05
    // and the emblem's 0.1 would give 0.15, then 0.30, then 0.45.
    for (int i = 0; i < 3; ++i) {
        w.Temp().InitRelicData();
        EXPECT_FLOAT_EQ(w.Temp().allBreathAdditionalDmg, 0.05f + 0.1f);
    }
}

TEST_F(RunModifierTest, TheTalismanGrowsWithTheLevelOnlyAtARecomputation) {
    auto* plc = w.world.Find("Managers")->AddComponent<PlayerLevelController>();
    w.runner.RunFrames(1);
    plc->level = 12;
    // The relic gives 0.01 attack speed per player level, read when the bonuses are computed: 12
    // levels give 0.12. Raising the level alone leaves that figure standing until InitRelicData
    // runs again.
    TakeRelic("17 stillness tallsman");
    EXPECT_FLOAT_EQ(w.Temp().additionalAttackSpeed, 0.12f);
    plc->level = 13;
    EXPECT_FLOAT_EQ(w.Temp().additionalAttackSpeed, 0.12f);
    w.Temp().InitRelicData();
    EXPECT_FLOAT_EQ(w.Temp().additionalAttackSpeed, 0.13f);
}

TEST_F(RunModifierTest, FourFlasksHealOnTheEighthBreathUseAndAgainEightLater) {
    Player* player = w.MakePlayer(Vector3::Zero());
    w.runner.RunFrames(1);
    CharacterLife* life = player->GetComponent<CharacterLife>();
    // Starts low, so that both heals have room to show.
    life->lifeCurrent = 5;
    TakeRelic("16 aromatic flask", 4);
    for (int use = 1; use <= 16; ++use) {
        // The integer division gives the expected steps: life is 5 up to the seventh use, 6 from
        // the eighth to the fifteenth, and 7 at the sixteenth.
        w.Temp().UseBreath();
        EXPECT_EQ(life->lifeCurrent, 5 + use / 8) << use;
    }
    EXPECT_EQ(w.Temp().useBreathAfterGetAromaticFlask, 0);
    // Breaths go on for a moment after the player's object is gone; the heal then finds no one.
    w.world.Destroy(player->gameObject());
    for (int use = 0; use < 8; ++use)
        w.Temp().UseBreath();
    // The counter must start over even when there is nobody to heal; otherwise it would stay at
    // its limit.
    EXPECT_EQ(w.Temp().useBreathAfterGetAromaticFlask, 0);
}

TEST_F(RunModifierTest, BladeFragmentsGrowTheDamageEveryTenthKill) {
    w.Temp().KillMonster(); // before the first fragment: not counted
    TakeRelic("12 cirmson blade fragment", 2);
    // Each fragment adds 0.01 per ten counted kills, so two fragments give 0.02 after the tenth
    // kill and 0.04 after the twentieth.
    for (int kill = 1; kill <= 20; ++kill) {
        w.Temp().KillMonster();
        if (kill == 10) {
            EXPECT_FLOAT_EQ(w.Temp().cirmsonBladeFragmentAdditionalDmg, 0.02f);
        }
    }
    EXPECT_FLOAT_EQ(w.Temp().cirmsonBladeFragmentAdditionalDmg, 0.04f);
}

TEST_F(RunModifierTest, ElementsAndOverallUpgradesFeedTheirTypeOnly) {
    auto element = w.Record("element 1 water");
    // The same element may be taken more than once and stacks: each copy gives 0.1 damage and 0.1
    // speed to water, and nothing to lightning.
    w.relics->AddElementDataSO(element);
    w.relics->AddElementDataSO(element);
    EXPECT_FLOAT_EQ(w.Temp().waterBreathAdditionalDmg, 0.2f);
    EXPECT_FLOAT_EQ(w.Temp().waterBreathAddtionalSpeed, 0.2f);
    EXPECT_EQ(w.Temp().lightningBreathAdditionalDmg, 0);
    auto range =
        w.scenario.Content().Load<BreathOverallUpgradeDataSO>("BreathOverallUpgradeDataSOs/water 03 range");
    ASSERT_TRUE(range);
    // Added before the overall upgrade, so that the refresh which AddUpgradeOverall triggers has a
    // breath to work on. The radius and damage below are read without any refresh by the test.
    BreathBase* water = w.AddBreath<WaterBreathOne>("water 1", 1);
    w.overall->AddUpgradeOverall(range);
    EXPECT_FLOAT_EQ(w.Temp().waterBreathAdditionalRange, 0.3f);
    EXPECT_EQ(w.overall->GetBreathOverallUpgradeLevel("water 03 range"), 1);
    // A base radius of 1.2 widened by the 0.3 range bonus gives 1.56. The damage below comes from
    // a base of 5 and the 0.2 of the two elements.
    EXPECT_NEAR(water->radius, 1.2f * 1.3f, 1e-5f); // the breaths were refreshed
    EXPECT_EQ(water->dmg, BreathBase::ScaledDamage(5, 0.2f));
}

TEST_F(RunModifierTest, FireWindAndFlowerOverallUpgradesFeedTheirTypeOnTopOfTheirElement) {
    struct Case {
        const char* element;
        const char* type;
        BreathType breathType;
        // Pointers to members let one loop check the same three bonuses for each type, although
        // every type has fields of its own.
        float TD::*dmg;
        float TD::*speed;
        float TD::*range;
    };
    const Case cases[] = {
        {"element 4 fire", "fire", BreathType::Fire, &TD::fireBreathAdditionalDmg,
         &TD::fireBreathAdditionalSpeed, &TD::fireBreathAdditionalRange},
        {"element 5 wind", "wind", BreathType::Wind, &TD::windBreathAdditionalDmg,
         &TD::windBreathAdditionalSpeed, &TD::windBreathAdditionalRange},
        {"element 6 flower", "flower", BreathType::Flower, &TD::flowerBreathAdditionalDmg,
         &TD::flowerBreathAdditionalSpeed, &TD::flowerBreathAdditionalRange},
    };
    for (const Case& c : cases) {
        // A new world per row, so the bonuses of one type cannot leak into the next. The checks
        // must therefore read fresh.Temp(), not w.Temp().
        BreathTestWorld fresh;
        fresh.relics->AddElementDataSO(fresh.Record(c.element));
        for (const char* kind : {"01 damage", "02 speed", "03 range"}) {
            auto record = fresh.scenario.Content().Load<BreathOverallUpgradeDataSO>(
                std::string("BreathOverallUpgradeDataSOs/") + c.type + " " + kind);
            ASSERT_TRUE(record) << c.type << " " << kind;
            EXPECT_EQ(record->thisBreathType, c.breathType);
            fresh.overall->AddUpgradeOverall(record);
        }
        const TD& tm = fresh.Temp();
        // Damage and speed are sums of the element's share and that of the matching overall
        // upgrade, so 0.4 is reached only when both sources count.
        EXPECT_FLOAT_EQ(tm.*c.dmg, 0.4f) << c.type;
        EXPECT_FLOAT_EQ(tm.*c.speed, 0.4f) << c.type;
        EXPECT_FLOAT_EQ(tm.*c.range, 0.3f) << c.type;
        EXPECT_FLOAT_EQ(tm.BulletDmgBonus(c.breathType), 0.4f) << c.type;
        // Nothing here raises the shared range, so the total equals the type's own 0.3.
        EXPECT_FLOAT_EQ(tm.BreathRangeBonus(c.breathType), 0.3f) << c.type; // on top of the shared range
        EXPECT_EQ(tm.waterBreathAdditionalDmg, 0) << c.type;
    }
}

TEST(BreathTypeRules, EachRuleCountsItsOwnTypes) {
    // Filled by hand with a different number per field, so each result shows which fields went
    // into it: 8 for lightning can only be 3 + 5, and 4 for water shows that the shared 3 was left
    // out.
    TD tm;
    tm.fireBreathAdditionalDmg = 1;
    tm.bloodBreathAdditionalDmg = 2;
    tm.allBreathAdditionalRange = 3;
    tm.waterBreathAdditionalRange = 4;
    tm.lightningBreathAdditionalRange = 5;
    // A bullet counts fire but not blood; a breath at refresh counts blood but not fire.
    EXPECT_EQ(tm.BulletDmgBonus(BreathType::Fire), 1);
    EXPECT_EQ(tm.BreathDmgBonus(BreathType::Fire), 0);
    EXPECT_EQ(tm.BulletDmgBonus(BreathType::Blood), 0);
    EXPECT_EQ(tm.BreathDmgBonus(BreathType::Blood), 2);
    // Water and blood have their own range instead of the shared one; lightning has its own on top.
    EXPECT_EQ(tm.BreathRangeBonus(BreathType::Water), 4);
    EXPECT_EQ(tm.BreathRangeBonus(BreathType::Lightning), 3 + 5);
    // A value that matches no type still gets the shared range, but no bonus of its own.
    EXPECT_EQ(tm.BreathRangeBonus(static_cast<BreathType>(9)), 3);
    EXPECT_EQ(tm.BreathSpeedBonus(static_cast<BreathType>(9)), 0);
    // The order lets a type's number serve as its row. A new enum value needs its row at the same
    // position.
    for (size_t i = 0; i < TD::kBreathTypeRules.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(TD::kBreathTypeRules[i].type), i); // rows in enum order
}

TEST_F(RunModifierTest, OverlappingDemonMarksStayOnUntilTheLastSequenceEnds) {
    Player* player = w.MakePlayer(Vector3::Zero());
    w.runner.RunFrames(1);
    w.Temp().InitRelicData(); // 15 s
    // Counts the mark effects under the player afresh on each call; each running sequence has one
    // of its own.
    auto effects = [&] {
        std::vector<DemonMarksEffect*> out;
        player->gameObject()->GetComponentsInChildren(out);
        return out.size();
    };
    w.Temp().ActiveDemonMarks();
    EXPECT_TRUE(w.Temp().demonMarks);
    EXPECT_EQ(effects(), 1u);
    // Fifty frames make one second, so the second sequence starts at 5 s and ends at 20 s, while
    // the first ends at 15 s.
    w.runner.RunFrames(5 * 50);
    w.Temp().ActiveDemonMarks();
    EXPECT_EQ(effects(), 2u);
    // Now at 755 frames, 15.1 s; the five extra frames step clear of the exact end. The end of the
    // first sequence must remove only its own effect and leave the flag on for the second.
    w.runner.RunFrames(10 * 50 + 5); // the first sequence has ended
    EXPECT_TRUE(w.Temp().demonMarks);
    EXPECT_EQ(effects(), 1u);
    // At 1005 frames, 20.1 s, the second sequence is over as well, and only now may the flag drop.
    w.runner.RunFrames(5 * 50);
    EXPECT_FALSE(w.Temp().demonMarks);
    EXPECT_EQ(effects(), 0u);
}

TEST_F(RunModifierTest, DemonMarksWithoutAPlayerStillEnd) {
    w.Temp().InitRelicData();
    // Started through GameManager this time, with no player to carry an effect. The flag must
    // still be cleared on time, here after 15.1 s.
    GameManager::instance->ActiveDemonMarks();
    EXPECT_TRUE(w.Temp().demonMarks);
    w.runner.RunFrames(15 * 50 + 5);
    EXPECT_FALSE(w.Temp().demonMarks);
}

TEST_F(RunModifierTest, UpgradePicksCountLevelsAndTheTopLevelIsReachedOnce) {
    UpgradeManager& um = *w.upgrades;
    // Made at level 0, so the 1 read below must come from the refresh that AddUpgrade causes.
    BreathBase* water = w.AddBreath<WaterBreathOne>("water 1", 0);
    um.AddUpgrade("water 1");
    EXPECT_EQ(um.GetUpgradeLevel("water 1"), 1);
    EXPECT_EQ(water->level, 1); // refreshed
    // Keys are compared whole: "water 1" must not answer for "water 10", which begins with the
    // same text.
    EXPECT_EQ(um.GetUpgradeLevel("water 10"), 0);
    // Brings the level from 1 to 7, one short of the top. The next pick makes it 8 and sets the
    // reached entry, which is null until then.
    for (int i = 0; i < 6; ++i)
        um.AddUpgrade("water 1");
    EXPECT_EQ(um.currentReachedMaxLevelUpgradeSingle(), nullptr);
    um.AddUpgrade("water 1");
    ASSERT_NE(um.currentReachedMaxLevelUpgradeSingle(), nullptr);
    EXPECT_EQ(um.currentReachedMaxLevelUpgradeSingle()->upgradeString, "water 1");
    // A first pick of another breath must leave the reached entry on "water 1".
    um.AddUpgrade("water 2");
    um.AddUpgrade("water 1"); // 9: past the top, no second top-level event
    EXPECT_EQ(um.currentReachedMaxLevelUpgradeSingle()->upgradeString, "water 1");
    EXPECT_EQ(um.GetUpgradeLevel("water 1"), 9);
    EXPECT_EQ(water->level, 9);
    // Ten picks in all, but one entry per key: nine went to "water 1" and one to "water 2".
    EXPECT_EQ(um.upgradeSingleList.size(), 2u);
}

TEST(UpgradePreset, TheCommandLineTextNamesWhatIsWrong) {
    Scenario scenario;
    std::vector<std::pair<std::string, int32_t>> levels;
    // An empty result means success, with the pairs placed in levels in the order of the text. The
    // blank after the comma is not part of the key.
    EXPECT_EQ(UpgradeManager::ParsePreset("water 1=3, water 8=2", scenario.Content(), levels), "");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1], (std::pair<std::string, int32_t>{"water 8", 2}));
    struct Case {
        const char* text;
        // Only a part of the expected message. The check searches for it, so a row can name just
        // the piece that matters to it.
        const char* error;
    };
    for (const Case c :
         {Case{"water 11=3", "'water 11' is not the key of a breath"},
          Case{"Water 1=3", "'Water 1' is not the key of a breath"},
          Case{"element 1 water=1", "'element 1 water' is not the key of a breath"},
          Case{"water 1=0", "the level of 'water 1' must be a whole number from 1 to 99, not '0'"},
          Case{"water 1=2x", "not '2x'"}, Case{"water 1", "'water 1' needs a level"},
          Case{"water 1=3,water 1=4", "'water 1' is given twice (3 and 4)"},
          Case{"water 1=100", "from 1 to 99, not '100'"}, Case{",", "no breath levels given"}})
        EXPECT_NE(UpgradeManager::ParsePreset(c.text, scenario.Content(), levels).find(c.error),
                  std::string::npos)
            << c.text;
}

// A breath preset at the ceiling stays there when picked again, and is no longer offered.
TEST_F(RunModifierTest, ABreathAtTheCeilingStaysThereAndIsNotOffered) {
    UpgradeManager& um = *w.upgrades;
    BreathBase* water = w.AddBreath<WaterBreathOne>("water 1", 0);
    // Asks the choice panel for its candidates anew at each call. Candidates fills both lists, but
    // only the breaths matter here.
    const auto offered = [] {
        UpgradeRecords breaths, elements;
        UpgradeChoosePanel::Candidates(breaths, elements);
        return std::any_of(breaths.begin(), breaths.end(),
                           [](const auto& r) { return r->name == "water 1"; });
    };
    // Starts at 98, one below the ceiling. The first pick reaches 99 and the second must change
    // nothing. This ceiling is not the top level of 8, which picks may pass.
    um.Preset({{"water 1", UpgradeManager::kLevelCeiling - 1}});
    EXPECT_TRUE(offered());
    um.AddUpgrade("water 1");
    um.AddUpgrade("water 1");
    EXPECT_EQ(um.GetUpgradeLevel("water 1"), 99);
    EXPECT_EQ(water->level, 99);
    EXPECT_FALSE(offered());
}

TEST(UpgradePreset, ARunStartsWithTheLevelsOfTheCommandLine) {
    auto& preset = engine::LaunchOptions::Current().breathLevels;
    // Set before the scene loads, because the loading run takes its breath levels from these
    // shared options.
    preset = {{"water 1", 3}, {"water 8", 2}};
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    // Cleared at once so later tests start without a preset. The levels checked below must
    // therefore have been taken over during Load.
    preset.clear();
    scenario.RunFrames(2);
    ASSERT_TRUE(BreathController::instance);
    int active = 0;
    for (BreathBase* b : BreathController::instance->ActiveBreathList()) {
        ++active;
        EXPECT_EQ(b->level, b->breathName == "water 1" ? 3 : 2) << b->breathName;
    }
    // The loop alone would also pass on an empty list; the count proves that both breaths of the
    // preset are active and no others.
    EXPECT_EQ(active, 2);
}

TEST(SampleFight, OnTheTitleASampleSaysItNeedsTheGameScene) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("title"));
    // StartSample returns the reason for a refusal as text, which must name both the scene it
    // needs and the one that is loaded.
    const std::string why = StartSample("crowd");
    EXPECT_NE(why.find("game scene"), std::string::npos) << why;
    EXPECT_NE(why.find("'title'"), std::string::npos) << why;
}

TEST(SampleFight, TheCrowdSampleClosesInUnderTheDemonMarks) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    StartSample("crowd");
    ASSERT_TRUE(MonsterManager::instance);
    EXPECT_EQ(MonsterManager::instance->monsterList.size(), 45u);
    // Taken before any frame runs, so the distances describe the starting positions: no monster
    // may begin closer to the player than 1.6, though all of them close in afterwards.
    const Vector3 p = Player::instance->gameObject()->Position();
    for (const Monster* m : MonsterManager::instance->monsterList)
        EXPECT_GE((m->gameObject()->Position() - p).Magnitude(), 1.6f);
    scenario.RunSeconds(1);
    EXPECT_TRUE(TempDataManager::instance->demonMarks); // the tree's 15 s, not a wait of 0
}

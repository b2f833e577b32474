/*
 * Exercises the game's content records and their text formatting with Google Test. The first four
 * tests build records and save files in memory and compare them with literal values, so they need
 * no content folder. The last one loads the shipped content through a single shared store and
 * checks lookup, ordering and the links between records. Its expectations are tied to the files in
 * the content folder: adding, removing or renaming records there can change the counts and indexes
 * it expects.
 */
#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/ContentKeys.h"
#include "game/data/LevelDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/save/GameFile.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
// Built on the first call and kept until the program ends, so repeated loads go to the same store.
// The last test compares loaded records with each other and relies on this.
engine::ContentStore& ShippedContent() {
    static engine::ContentStore store{std::string(GAME_SOURCE_DIR) + "/content"};
    return store;
}
} // namespace

TEST(DataRecordsTest, UnauthoredRecordsHaveTheirDefaults) {
    CharacterDataSO c;
    EXPECT_EQ(c.lifeMax, 35);
    EXPECT_FLOAT_EQ(c.moveSpeed, 3);
    LevelDataSO l;
    EXPECT_EQ(l.waveMax, 120);
    EXPECT_EQ(l.levelIndex, 1);
    for (float f : {l.lifeMultiplier, l.levelWaveLengthMultiplier, l.monsterCountMultiplier,
                    l.monsterAttackSpeedMultiplier, l.monsterAttackDamageMultiplier})
        EXPECT_FLOAT_EQ(f, 1);
    EXPECT_EQ(l.unlockNewCharacterDataSO, nullptr);
    UpgradeTreeDataSO t;
    EXPECT_EQ(t.levelMax, 1);
    EXPECT_EQ(t.price, 10);
    EXPECT_FALSE(t.percentMode);
    UpgradeDataSO u;
    EXPECT_EQ(u.thisBreathType, BreathType::Water);
    EXPECT_EQ(u.thisUpgradeType, UpgradeType::Breath);
    EXPECT_FALSE(u.ban);
}

// The text shows valueForLevel times the level, then the same for the level after it. With 0.05 in
// percent mode, level 2 gives 10% and level 3 gives 15%. Level 0 is valid and starts from zero.
TEST(DataRecordsTest, TreeTextsShowTheValueNowAndNext) {
    UpgradeTreeDataSO percent;
    percent.valueForLevel = 0.05f;
    percent.percentMode = true;
    EXPECT_EQ(percent.GetUpgradeDataString(2), "10%-><color=green>15%</color>");
    EXPECT_EQ(percent.GetUpgradeDataString(0), "0%-><color=green>5%</color>");
    UpgradeTreeDataSO plain;
    plain.valueForLevel = 2;
    EXPECT_EQ(plain.GetUpgradeDataString(0), "0-><color=green>2</color>");
    plain.valueForLevel = 0.5f;
    EXPECT_EQ(plain.GetUpgradeDataString(1), "0.5-><color=green>1</color>");
    EXPECT_EQ(FormatShownNumber(1.0f / 3.0f), "0.3333333"); // 7 significant digits
    EXPECT_EQ(FormatShownNumber(1234567.0f), "1234567");
}

// Both lists add to the total, and the suffix appears once the two numbers are equal, which
// includes 0/0. A fresh save already counts water 1 to 3 here, hence 3/5. Pushing water 6 and
// water 7 brings it to 5/5.
TEST(DataRecordsTest, BreathUnlockProgressCountsBothLists) {
    GameFile file;
    CharacterDataSO none;
    EXPECT_EQ(none.BreathUnlockProcessString(file), "0/0(完成)");
    CharacterDataSO c;
    c.baseUnlockBreathList = {"water 1", "water 2"};
    c.trainingUnlockBreathList = {"water 3", "water 6", "water 7"};
    EXPECT_EQ(c.BreathUnlockProcessString(file), "3/5");
    file.unlockedBreathList.push_back("water 6");
    file.unlockedBreathList.push_back("water 7");
    EXPECT_EQ(c.BreathUnlockProcessString(file), "5/5(完成)");
}

TEST(DataRecordsTest, DescriptionsJoinNameAndText) {
    RelicDataSO r;
    r.relicNameCH = "项链";
    r.relicDescCH = "暴击几率+10%。";
    EXPECT_EQ(r.GetDescTotal(), "项链\n暴击几率+10%。");
    UpgradeDataSO u;
    u.upgradeNameCH = "a";
    u.upgradeDesc = "b";
    EXPECT_EQ(u.GetDesc(), "a\nb");
    GameFile file;
    // Unlocking is looked up by record name. A fresh save holds water 5 but not water 6, so these
    // two names sit on either side of the starting set.
    u.name = "water 5";
    EXPECT_TRUE(u.Unlocked(file));
    u.name = "water 6";
    EXPECT_FALSE(u.Unlocked(file));
    EXPECT_FALSE(u.Unlocked()); // no save owner: nothing is unlocked
}

TEST(DataRecordsTest, ShippedContentResolvesByKeyWhateverTheCase) {
    auto& store = ShippedContent();
    auto upper = store.LoadAll<RelicDataSO>("RelicDataSOs");
    auto lower = store.LoadAll<RelicDataSO>("relicDataSOs");
    // Stops the test on a wrong count, so that upper[0] below is not read from an empty list.
    ASSERT_EQ(upper.size(), 18u);
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper[0]->name, keys::kRelicVorthanEmblem);

    auto level = store.Load<LevelDataSO>("LevelDataSOs/01 level one");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->unlockNewLevelDataSO, nullptr);
    EXPECT_EQ(level->unlockNewLevelDataSO, store.Load<LevelDataSO>("LevelDataSOs/02 level two")); // shared
    ASSERT_NE(level->unlockNewCharacterDataSO, nullptr);
    EXPECT_EQ(level->unlockNewCharacterDataSO->name, keys::kCharacterQi);

    // The library lists breaths in form order, not file-name order.
    auto upgrades = store.LoadAll<UpgradeDataSO>("UpgradeDataSOs");
    // Guards the index 9 below. In plain name order "water 10" would come directly after "water
    // 1"; in form order it is tenth.
    ASSERT_GE(upgrades.size(), 25u);
    EXPECT_EQ(upgrades[9]->name, "water 10");
    auto overall = store.LoadAll<BreathOverallUpgradeDataSO>("BreathOverallUpgradeDataSOs");
    ASSERT_EQ(overall.size(), 21u); // three for each of the seven types
    EXPECT_EQ(overall[0]->name, keys::kOverallWaterDamage);
}

/*
 * Pins down how a GameFile record becomes JSON text and back, and how GameFileManager keeps that
 * record in the preference store. Tests with a manager follow the path from a call, through
 * currentGameFile, to the text under the key gameFile, and back into the next manager. A new
 * session is Restart and then NewManager, in that order, because a manager created while another
 * is live removes its own object. The damage tests rely on the store holding two texts: SetString
 * moves the previous main text into the backup, while writing gameFile.txt directly leaves the
 * backup alone.
 */
#include "SaveTestSupport.h"

#include "engine/Json.h"
#include "game/save/GameFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

using game::GameFile;
using game::GameFileManager;
using gametest::SaveFixture;

// The text is compared whole, so a reordered key, a changed default or an added space fails here.
TEST(GameFileTest, NewRecordStoresFifteenKeysInOrder) {
    EXPECT_EQ(
        GameFile{}.ToJsonText(),
        R"({"roundIndex":0,"goldCount":0,"featherCount":0,"currentCharacter":"01 tan",)"
        R"("currentLevel":"01 level one","unlockedCharacterList":["01 tan"],)"
        R"("unlockedLevelList":["01 level one"],"upgradeTreeBranchList":[],"remindStuffList":[],)"
        R"("trainingCharacterList":[],"unlockedBreathList":["water 1","water 2","water 3","water 4","water 5"],)"
        R"("trainingResultList":[],"pickedRelicList":[],"audio":true,"bgm":true})");
}

TEST(GameFileTest, ReadingKeepsDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    std::string error;
    // bgm moves away from its default of true, while audio, currentCharacter and the five breaths
    // are absent from the text and must come from a new record.
    auto f = GameFile::FromJsonText(
        R"({"featherCount":12,"extra":[1,2],"upgradeTreeBranchList":[{"upgradeTreeName":"a1 life max","level":3}],"bgm":false})",
        error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->featherCount, 12);
    EXPECT_FALSE(f->bgm);
    EXPECT_TRUE(f->audio);
    EXPECT_EQ(f->currentCharacter, "01 tan");
    EXPECT_EQ(f->unlockedBreathList.size(), 5u);
    ASSERT_EQ(f->upgradeTreeBranchList.size(), 1u);
    EXPECT_EQ(f->upgradeTreeBranchList[0].level, 3);
    // A round trip gives back the same text.
    auto again = GameFile::FromJsonText(f->ToJsonText(), error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJsonText(), f->ToJsonText());

    // 4294967296 is 2 to the power 32, so a reader that cut it to 32 bits would see a harmless 0;
    // the range must be checked before narrowing. [] is sound JSON but not an object.
    for (const char* bad : {R"({"featherCount":"12"})", R"({"audio":1})", R"({"unlockedBreathList":["a",2]})",
                            R"({"upgradeTreeBranchList":[{"level":1.5}]})", R"({"roundIndex":4294967296})",
                            "[]", "{\"roundIndex\":1", ""})
        EXPECT_FALSE(GameFile::FromJsonText(bad, error)) << bad;
}

// A record with every key away from its default, as the game has always written it: saves from
// earlier builds must keep loading to the same record, and new saves must read byte for byte the same.
TEST(GameFileTest, EveryKeyRoundTripsThroughTheSameText) {
    // The values sit at the edges: the largest 32-bit int, empty strings and lists, a branch at
    // level 0, escaped quotes, an é written as itself, and a relic listed twice, which must not be
    // merged.
    const std::string text =
        R"({"roundIndex":7,"goldCount":3,"featherCount":2147483647,"currentCharacter":"",)"
        R"("currentLevel":"02 level two","unlockedCharacterList":["01 tan","02 \"mu\" é"],)"
        R"("unlockedLevelList":[],"upgradeTreeBranchList":[{"upgradeTreeName":"a1 life max","level":2},)"
        R"({"upgradeTreeName":"","level":0}],"remindStuffList":["03 nao"],)"
        R"("trainingCharacterList":["02 \"mu\" é"],"unlockedBreathList":["water 9"],)"
        R"("trainingResultList":["02 \"mu\" é|3"],"pickedRelicList":["01 vorthan emblem","01 vorthan emblem"],)"
        R"("audio":false,"bgm":false})";
    std::string error;
    auto f = GameFile::FromJsonText(text, error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->roundIndex, 7);
    EXPECT_EQ(f->goldCount, 3);
    EXPECT_EQ(f->featherCount, 2147483647);
    EXPECT_EQ(f->currentCharacter, "");
    EXPECT_EQ(f->currentLevel, "02 level two");
    EXPECT_EQ(f->unlockedCharacterList, (std::vector<std::string>{"01 tan", "02 \"mu\" é"}));
    EXPECT_TRUE(f->unlockedLevelList.empty());
    ASSERT_EQ(f->upgradeTreeBranchList.size(), 2u);
    EXPECT_EQ(f->upgradeTreeBranchList[0].upgradeTreeName, "a1 life max");
    EXPECT_EQ(f->upgradeTreeBranchList[0].level, 2);
    EXPECT_EQ(f->remindStuffList, std::vector<std::string>{"03 nao"});
    EXPECT_EQ(f->trainingCharacterList, std::vector<std::string>{"02 \"mu\" é"});
    EXPECT_EQ(f->unlockedBreathList, std::vector<std::string>{"water 9"});
    EXPECT_EQ(f->trainingResultList, std::vector<std::string>{"02 \"mu\" é|3"});
    EXPECT_EQ(f->pickedRelicList.size(), 2u);
    EXPECT_FALSE(f->audio);
    EXPECT_FALSE(f->bgm);
    EXPECT_EQ(f->ToJsonText(), text);

    // Each key holding the wrong type is named in the reason, and the whole text is refused.
    const std::pair<const char*, const char*> wrongTypes[] = {
        {"roundIndex", "1.5"},
        {"goldCount", "\"1\""},
        {"featherCount", "null"},
        {"currentCharacter", "1"},
        {"currentLevel", "[]"},
        {"unlockedCharacterList", "\"a\""},
        {"unlockedLevelList", "[1]"},
        {"upgradeTreeBranchList", "[1]"},
        {"remindStuffList", "{}"},
        {"trainingCharacterList", "0"},
        {"unlockedBreathList", "[null]"},
        {"trainingResultList", "true"},
        {"pickedRelicList", "[[]]"},
        {"audio", "0"},
        {"bgm", "\"true\""},
    };
    for (const auto& [key, value] : wrongTypes) {
        error.clear();
        EXPECT_FALSE(GameFile::FromJsonText(std::string("{\"") + key + "\":" + value + "}", error)) << key;
        // For a bad element the reason names the list's key, not the element: [1] under
        // unlockedLevelList gives "unlockedLevelList" has the wrong type.
        EXPECT_EQ(error, std::string("\"") + key + "\" has the wrong type");
    }
}

TEST_F(SaveFixture, UpgradeTreeAddsThenRaisesABranch) {
    GameFileManager* m = NewManager();
    // A branch that is not in the list reads as level 0.
    EXPECT_EQ(m->GetUpgradeTreeBranchLevel("c1 additional dmg"), 0);
    m->UpgradeTree("c1 additional dmg");
    EXPECT_EQ(m->GetUpgradeTreeBranchLevel("c1 additional dmg"), 1);
    m->UpgradeTree("c1 additional dmg");
    EXPECT_EQ(m->GetUpgradeTreeBranchLevel("c1 additional dmg"), 2);
    // The second call found the branch by name and raised it from 1 to 2 instead of appending a
    // duplicate.
    EXPECT_EQ(m->currentGameFile.upgradeTreeBranchList.size(), 1u);
    EXPECT_NE(Stored().find(R"({"upgradeTreeName":"c1 additional dmg","level":2})"), std::string::npos);
}

TEST_F(SaveFixture, OperationsThatChangeNothingDoNotSave) {
    GameFileManager* m = NewManager();
    EXPECT_EQ(m->saveCount, 0); // a new record is not written until it changes
    EXPECT_FALSE(prefs->HasKey("gameFile"));

    m->UnlockNewCharacter("01 tan"); // already unlocked
    m->UnlockNewLevel("01 level one");
    m->CheckRemindStuff("02 qi"); // not in the list
    m->UnlockNewBreath("water 1");
    EXPECT_EQ(m->saveCount, 0);
    // An unlock that changes nothing must not queue a reminder either.
    EXPECT_TRUE(m->currentGameFile.remindStuffList.empty());

    m->UnlockNewCharacter("02 qi"); // unlock, then remind: two saves
    EXPECT_EQ(m->saveCount, 2);
    EXPECT_EQ(m->currentGameFile.remindStuffList, std::vector<std::string>{"02 qi"});
    m->CheckRemindStuff("02 qi");
    EXPECT_EQ(m->saveCount, 3);
    EXPECT_TRUE(m->currentGameFile.remindStuffList.empty());
    // A repeated unlock has to stop before the reminder step, or the entry just ticked off would
    // come back.
    m->UnlockNewCharacter("02 qi");
    EXPECT_EQ(m->saveCount, 3);
}

TEST_F(SaveFixture, TrainingTheSelectedCharacterSelectsTheNextFreeOne) {
    GameFileManager* m = NewManager();
    // Setting the fields directly writes nothing; they reach the store with the save made by a
    // later manager call.
    m->currentGameFile.unlockedCharacterList = {"01 tan", "02 qi", "03 zhu"};
    m->currentGameFile.currentCharacter = "02 qi";
    m->AddTrainingCharacter("01 tan"); // not the selected one: selection stays
    EXPECT_EQ(m->currentGameFile.currentCharacter, "02 qi");
    m->AddTrainingCharacter("02 qi");
    // 01 tan and 02 qi are both training now, so 03 zhu is the only unlocked character still free.
    EXPECT_EQ(m->currentGameFile.currentCharacter, "03 zhu");
    m->AddTrainingCharacter("03 zhu");
    // With all three in training nobody can be selected, and the empty string stands for that, so
    // code that looks up the selected character has to expect it.
    EXPECT_EQ(m->currentGameFile.currentCharacter, "");
    EXPECT_NE(Stored().find(R"("currentCharacter":"")"), std::string::npos);
}

TEST_F(SaveFixture, EveryChangeIsWrittenAndReadBack) {
    GameFileManager* m = NewManager();
    m->SaveFeather(4);
    m->NewRound();
    m->PickedRelic("13 necklace");
    m->AddTrainingResultString("water 6");
    // Taking a result out of trainingResultList also adds it to unlockedBreathList, which the last
    // check after the restart confirms.
    m->CheckTrainingResult("water 6");
    EXPECT_TRUE(m->currentGameFile.trainingResultList.empty());
    // The store and its folder outlive the restart, so the values below can come only from the
    // saved text.
    Restart();
    GameFileManager* again = NewManager();
    EXPECT_EQ(again->currentGameFile.featherCount, 4);
    EXPECT_EQ(again->currentGameFile.roundIndex, 1);
    EXPECT_EQ(again->currentGameFile.pickedRelicList, std::vector<std::string>{"13 necklace"});
    EXPECT_EQ(again->currentGameFile.unlockedBreathList.back(), "water 6");
}

// No game action makes a count negative, so one in a save is damage: it reads as 0, says which, and
// the manager says so in one line. (Before, -5 feathers were kept, and the tree bought on credit.)
TEST_F(SaveFixture, NegativeCountsAreRepairedToZeroWithALine) {
    // All the negatives here fit in 32 bits, -2147483648 being the lowest that does, so they pass
    // the type check and reach the repair.
    const std::string text =
        R"({"roundIndex":-1,"goldCount":-2147483648,"featherCount":-5,"upgradeTreeBranchList":)"
        R"([{"upgradeTreeName":"a1 life max","level":-3},{"upgradeTreeName":"b1","level":2}]})";
    std::string error, repairs;
    auto f = GameFile::FromJsonText(text, error, &repairs);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->roundIndex, 0);
    EXPECT_EQ(f->goldCount, 0);
    EXPECT_EQ(f->featherCount, 0);
    EXPECT_EQ(f->upgradeTreeBranchList[0].level, 0);
    EXPECT_EQ(f->upgradeTreeBranchList[1].level, 2);
    for (const char* named :
         {"roundIndex was -1", "goldCount was -2147483648", "featherCount was -5", "\"a1 life max\" was -3"})
        EXPECT_NE(repairs.find(named), std::string::npos) << named << " in " << repairs;
    // b1 has a sound level of 2, and only counts that were changed may be reported.
    EXPECT_EQ(repairs.find("b1"), std::string::npos);

    prefs->SetString("gameFile", text);
    engine::SetLogQuiet(true);
    const int errors = engine::ErrorCount();
    GameFileManager* m = NewManager();
    // Four counts are repaired, yet the error count rises by 1. It goes on counting while the log
    // is quiet.
    EXPECT_EQ(engine::ErrorCount(), errors + 1);
    EXPECT_EQ(m->currentGameFile.featherCount, 0);
}

// Counts hold at the largest value instead of wrapping: a full bank that catches more feathers,
// a round counter and a tree level at the top stay there, and are saved and read back so.
TEST_F(SaveFixture, CountsAtTheTopStayThere) {
    GameFileManager* m = NewManager();
    // 2147483645 + 6 would pass the largest int by 4, and signed overflow is undefined behaviour,
    // so the limit has to be applied before a 32-bit sum is made.
    m->currentGameFile.featherCount = INT32_MAX - 2;
    m->currentGameFile.roundIndex = INT32_MAX;
    m->currentGameFile.upgradeTreeBranchList.push_back({"a1 life max", INT32_MAX});
    m->SaveFeather(6);
    m->NewRound();
    m->UpgradeTree("a1 life max");
    Restart();
    GameFileManager* again = NewManager();
    EXPECT_EQ(again->currentGameFile.featherCount, INT32_MAX);
    EXPECT_EQ(again->currentGameFile.roundIndex, INT32_MAX);
    EXPECT_EQ(again->GetUpgradeTreeBranchLevel("a1 life max"), INT32_MAX);
}

TEST_F(SaveFixture, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    GameFileManager* first = NewManager();
    first->SaveFeather(1);
    engine::GameObject* other = world->CreateGameObject("save2");
    // The newcomer takes its whole object with it, not just the component, so anything else placed
    // on that object goes too.
    other->AddComponent<GameFileManager>();
    EXPECT_FALSE(other->IsAlive());
    EXPECT_EQ(GameFileManager::Live(), first);
    EXPECT_TRUE(first->gameObject()->SurvivesSceneLoad());
}

TEST_F(SaveFixture, DamagedTextFallsBackToTheBackupAndIsKeptAside) {
    {
        GameFileManager* m = NewManager();
        m->SaveFeather(7); // first good text
        m->SaveFeather(1); // the 7 becomes the backup
    }
    // The main text is cut short mid-write by something outside the game.
    std::string good = Stored();
    std::string damaged = good.substr(0, good.size() / 2);
    // Writing the damage through SetString also moves the text with 8 feathers (7 + 1) into the
    // backup, pushing out the one with 7. That is why 8 is expected below.
    ASSERT_TRUE(prefs->SetString("gameFile", damaged));
    Restart();

    engine::SetLogQuiet(true);
    int errorsBefore = engine::ErrorCount();
    GameFileManager* m = NewManager();
    EXPECT_EQ(engine::ErrorCount() - errorsBefore, 1); // said once
    EXPECT_EQ(m->currentGameFile.featherCount, 8);     // the backup held the last good text
    // The damaged text is still on disk beside the record.
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("damaged") != std::string::npos) {
            std::ifstream in(e.path());
            // The empty braces are the end iterator, so the whole file is read, spaces and line
            // ends included.
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, damaged);
            ++kept;
        }
    EXPECT_EQ(kept, 1);
    std::string error;
    EXPECT_TRUE(GameFile::FromJsonText(Stored(), error)); // the record is readable again
}

TEST_F(SaveFixture, RepeatedDamageNeverCostsTheLastGoodRecord) {
    // Two sessions (the backup holds 25 feathers, the main text 50), then the main text is damaged
    // outside the game before each of two starts. The recovery write must not rotate the damaged
    // text into the backup, or the second damage would leave no readable 25-feather record.
    auto filesHolding = [&](int feathers) {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {}), error;
            auto f = GameFile::FromJsonText(text, error);
            n += f && f->featherCount == feathers;
        }
        return n;
    };
    // Writes past the store, so nothing rotates and the backup keeps what it had. Truncating lets
    // an empty text leave an empty file.
    auto damageMain = [&](const std::string& text) {
        std::ofstream(dir / "gameFile.txt", std::ios::binary | std::ios::trunc) << text;
    };
    engine::SetLogQuiet(true);
    // The second pair empties the main file both times: an empty text must count as damage, not as
    // a save that was never made.
    for (const auto& damage : {std::pair<std::string, std::string>{"garbage", "garbage2"}, {"", ""}}) {
        std::filesystem::remove_all(dir);
        Restart();
        NewManager()->UpdateFeatherCount(25);
        Restart();
        NewManager()->UpdateFeatherCount(50);
        // The second session's save moved 25 into the backup and put 50 in the main text, so
        // exactly one file holds 25.
        ASSERT_EQ(filesHolding(25), 1);
        for (const std::string& text : {damage.first, damage.second}) {
            damageMain(text);
            Restart();
            EXPECT_EQ(NewManager()->currentGameFile.featherCount, 25) << "damage '" << text << "'";
            // At least one rather than exactly one, as the recovered record may now be in both the
            // main text and the backup.
            EXPECT_GE(filesHolding(25), 1);
            std::string error;
            ASSERT_TRUE(prefs->GetBackup("gameFile"));
            EXPECT_TRUE(GameFile::FromJsonText(*prefs->GetBackup("gameFile"), error))
                << "the backup must stay a text that reads";
        }
        // The next ordinary save moves the recovered record into the backup as usual.
        world->Find("save")->GetComponent<GameFileManager>()->SaveFeather(1);
        std::string error;
        EXPECT_EQ(GameFile::FromJsonText(*prefs->GetBackup("gameFile"), error)->featherCount, 25);
        EXPECT_EQ(GameFile::FromJsonText(Stored(), error)->featherCount, 26);
    }
}

TEST_F(SaveFixture, DamagedTextWithoutAGoodBackupStartsANewRecord) {
    // Starting anew replaces both texts in time, so every damaged one is kept aside first.
    const struct {
        const char *backup, *main;
    } cases[] = {{"not json", R"({"featherCount":"lots"})"}, {"{\"roundIndex\":", ""}};
    engine::SetLogQuiet(true);
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(prefs->SetString("gameFile", c.backup));
        // The second SetString moves the first text into the backup, so the order of these two
        // calls decides which is which.
        ASSERT_TRUE(prefs->SetString("gameFile", c.main));
        Restart();
        GameFileManager* m = NewManager();
        EXPECT_EQ(m->currentGameFile.ToJsonText(), GameFile{}.ToJsonText());
        std::vector<std::string> kept;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().find("damaged") != std::string::npos) {
                std::ifstream in(e.path());
                kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        // Directory order is unspecified, so both lists are sorted before they are compared.
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> expected{c.backup};
        // An empty main text leaves nothing to keep, so the second case expects only the backup's
        // text.
        if (*c.main) expected.push_back(c.main);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << c.backup;
    }
}

TEST_F(SaveFixture, MutatedTextsNeverCrashTheLoader) {
    GameFile rich;
    rich.featherCount = 123;
    rich.upgradeTreeBranchList = {{"a1 life max", 2}, {"c3 demon mark level reduce", 1}};
    rich.pickedRelicList = {"01 vorthan emblem"};
    const std::string base = rich.ToJsonText();
    const char* swaps[] = {"null", "\"x\"", "[]", "{}", "1.5", "-1", "true", "99999999999"};
    // The fixed seed makes a failure repeat with the same build.
    std::mt19937 rng(1234);
    engine::SetLogQuiet(true);
    for (int i = 0; i < 3000; ++i) {
        std::string text = base;
        switch (i % 4) {
        case 0:
            // The remainder is below the size, so at least one character is lost and the text may
            // become empty.
            text.resize(rng() % text.size());
            break;
        case 1:
            for (int k = 0; k < 3; ++k)
                text[rng() % text.size()] = static_cast<char>(rng() % 256);
            break;
        case 2: {
            // A value replaced by one of another type.
            size_t colon = text.find(':', rng() % text.size());
            if (colon == std::string::npos) break;
            // The value is taken to end at the next comma or closing brace, so a longer list loses
            // only its start: ["water 1","water 2"] with 1.5 becomes 1.5,"water 2"], which breaks
            // the structure as well.
            size_t end = text.find_first_of(",}", colon + 1);
            text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1,
                         swaps[rng() % std::size(swaps)]);
            break;
        }
        default:
            // Inserts one to four copies of one of five JSON marks; the remainder by 5 stays clear
            // of the string's ending zero.
            text.insert(rng() % text.size(), std::string(1 + rng() % 4, "{[\",:"[rng() % 5]));
        }
        std::string error;
        // Refusing a text is a fine outcome. One that is accepted must produce a text that is
        // accepted again, or the next save would be unreadable.
        if (auto f = GameFile::FromJsonText(text, error)) {
            std::string out = f->ToJsonText();
            EXPECT_TRUE(GameFile::FromJsonText(out, error)) << text;
        }
    }
}

TEST_F(SaveFixture, WithoutAPreferenceStoreTheRecordLivesInMemory) {
    // prefs still exists but is no longer the current store, so the final check shows that the
    // manager did not reach it.
    engine::PrefStore::SetCurrent(nullptr);
    engine::SetLogQuiet(true);
    GameFileManager* m = NewManager();
    m->SaveFeather(3);
    EXPECT_EQ(m->currentGameFile.featherCount, 3);
    EXPECT_FALSE(prefs->HasKey("gameFile"));
}

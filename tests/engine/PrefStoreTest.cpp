#include "engine/PrefStore.h"
#include "../ScratchDir.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct PrefStoreTest : ::testing::Test {
    // Named after the running test, so two tests never share a folder.
    fs::path dir = testsupport::ScratchDir(std::string("prefs-") +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Also cleared up front, since a run that was killed never reached TearDown.
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(PrefStoreTest, WritesKeepThePreviousTextAsBackup) {
    PrefStore prefs(dir);
    EXPECT_FALSE(prefs.GetString("gameFile"));
    ASSERT_TRUE(prefs.SetString("gameFile", "one"));
    EXPECT_EQ(*prefs.GetString("gameFile"), "one");
    EXPECT_FALSE(prefs.GetBackup("gameFile"));
    ASSERT_TRUE(prefs.SetString("gameFile", "two"));
    EXPECT_EQ(*prefs.GetString("gameFile"), "two");
    EXPECT_EQ(*prefs.GetBackup("gameFile"), "one");
    // No temporary file is left behind.
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos);
    // A new store over the same folder reads the same.
    EXPECT_EQ(*PrefStore(dir).GetString("gameFile"), "two");
}

TEST_F(PrefStoreTest, KeysAreNeverPaths) {
    PrefStore prefs(dir);
    SetLogQuiet(true);
    for (const char* bad : {"../x", "a/b", "", ".hidden", "a\\b"}) {
        EXPECT_FALSE(PrefStore::ValidKey(bad)) << bad;
        EXPECT_FALSE(prefs.SetString(bad, "x")) << bad;
    }
    SetLogQuiet(false);
    // Had "../x" been joined to the folder as it stands, the text would have landed beside the
    // folder under this name.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x.txt"));
}

TEST_F(PrefStoreTest, DamagedTextIsKeptAside) {
    PrefStore prefs(dir);
    auto a = prefs.KeepAside("gameFile", "{broken");
    // Same key again: the second copy needs a name of its own, or it would replace the first.
    auto b = prefs.KeepAside("gameFile", "{broken again");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    std::ifstream in(*a);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "{broken");
}

TEST_F(PrefStoreTest, TextThatCannotBeReadIsMovedAsideNotOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    PrefStore prefs(dir);
    ASSERT_TRUE(prefs.SetString("gameFile", "progress"));
    // Takes the rights from the file but not from the folder, so reading fails while renaming,
    // which needs rights on the folder, still works.
    fs::permissions(dir / "gameFile.txt", fs::perms::none);
    SetLogQuiet(true);
    EXPECT_FALSE(prefs.GetString("gameFile"));
    EXPECT_TRUE(prefs.SetString("gameFile", "fresh"));
    SetLogQuiet(false);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("gameFile.unreadable-")) {
            ++aside;
            // The moved file kept its empty permissions, so the test must grant reading before it
            // can look inside.
            fs::permissions(e.path(), fs::perms::owner_read);
            std::ifstream in(e.path());
            std::string kept((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(kept, "progress");
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(*prefs.GetString("gameFile"), "fresh");
}

// The browser copies the folder to its storage on each change, so every change must say so and a
// refused write must not.
TEST_F(PrefStoreTest, EveryChangeToTheFolderIsAnnounced) {
    PrefStore prefs(dir);
    int changes = 0;
    prefs.SetOnChange([&] { ++changes; });
    ASSERT_TRUE(prefs.SetString("gameFile", "one"));
    EXPECT_EQ(changes, 1);
    // Backup and new text together count as one change: 1 becomes 2, not 3.
    ASSERT_TRUE(prefs.SetString("gameFile", "two")); // with its backup
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(prefs.KeepAside("gameFile", "{broken"));
    EXPECT_EQ(changes, 3);
    prefs.DeleteKey("gameFile");
    EXPECT_EQ(changes, 4);
    prefs.DeleteKey("gameFile"); // nothing left to delete
    SetLogQuiet(true);
    EXPECT_FALSE(prefs.SetString("../x", "x"));
    SetLogQuiet(false);
    EXPECT_EQ(changes, 4);
}

// The one rule every file beside the save is read by, for every mix of a stored text and a backup:
// which one serves, what is kept aside, and whether the next write may rotate the stored text into
// the backup. A key with its own extension is kept under its own name.
TEST_F(PrefStoreTest, RecoveryServesTheBestTextAndKeepsEveryDamagedOneAside) {
    using From = PrefStore::Recovery::From;
    auto check = [](const std::string& text) { return text.starts_with("good") ? "" : std::string("bad"); };
    const struct {
        const char *backup, *main; // nullptr: no such file
        From from;
        const char* serves;
        int keptAside;
        const char* backupAfterWrite; // the backup once the owner writes "next"
    } cases[] = {
        {nullptr, nullptr, From::Missing, "", 0, nullptr},
        {nullptr, "good 1", From::Main, "good 1", 0, "good 1"},
        {"good 0", "good 1", From::Main, "good 1", 0, "good 1"},
        {"good 0", "", From::Backup, "good 0", 0, "good 0"},
        {"good 0", "broken", From::Backup, "good 0", 1, "good 0"},
        {"broken 0", "broken", From::Nothing, "", 2, "broken 0"},
        {"broken 0", " \n", From::Nothing, "", 1, "broken 0"},
        {nullptr, "broken", From::Nothing, "", 1, nullptr},
    };
    SetLogQuiet(true);
    for (const char* key : {"gameFile", "keptRun.rep"}) {
        for (const auto& c : cases) {
            fs::remove_all(dir);
            fs::create_directories(dir);
            const std::string name = std::string(key) == "gameFile" ? "gameFile.txt" : key;
            if (c.main) std::ofstream(dir / name, std::ios::binary) << c.main;
            if (c.backup) std::ofstream(dir / (std::string(key) + ".bak"), std::ios::binary) << c.backup;
            PrefStore prefs(dir);
            const PrefStore::Recovery r = prefs.Recover(key, check);
            const std::string label = std::string(key) + " main=" + (c.main ? c.main : "(none)") +
                                      " backup=" + (c.backup ? c.backup : "(none)");
            EXPECT_EQ(r.from, c.from) << label;
            EXPECT_EQ(r.text, c.serves) << label;
            int aside = 0;
            for (auto& e : fs::directory_iterator(dir))
                aside += e.path().filename().string().find(".damaged-") != std::string::npos;
            EXPECT_EQ(aside, c.keptAside) << label;
            ASSERT_TRUE(prefs.SetString(key, "next")) << label;
            EXPECT_EQ(prefs.GetBackup(key).value_or("(none)"),
                      c.backupAfterWrite ? c.backupAfterWrite : "(none)")
                << label;
            EXPECT_EQ(*prefs.GetString(key), "next");
            // Once the owner's own text is stored, the next write rotates it as usual.
            ASSERT_TRUE(prefs.SetString(key, "after"));
            EXPECT_EQ(*prefs.GetBackup(key), "next") << label;
            EXPECT_TRUE(fs::exists(dir / name)) << label;
        }
    }
    SetLogQuiet(false);
    // Deleting a key takes its backup too, and what a write cut short by a kill left.
    PrefStore prefs(dir);
    std::ofstream(dir / "keptRun.rep.tmp") << "half";
    std::ofstream(dir / "keptRun.rep.bak.tmp") << "half";
    prefs.DeleteKey("keptRun.rep");
    EXPECT_FALSE(fs::exists(dir / "keptRun.rep.tmp"));
    EXPECT_FALSE(fs::exists(dir / "keptRun.rep.bak.tmp"));
    EXPECT_FALSE(prefs.GetString("keptRun.rep"));
    EXPECT_FALSE(prefs.GetBackup("keptRun.rep"));
}

/*
 * Loads records, templates and scenes through a ContentStore and checks both the objects that come
 * back and the error texts the store collects. The fixture tests read content under
 * TEST_FIXTURE_DIR, while the last test writes malformed files to a scratch folder of its own and
 * loads those. Templates and scenes also need a World, where clones and placed objects live, and
 * the shared Journal shows which hooks have run. Logging is kept quiet during each test, so
 * failures are looked up in store.Errors().
 */
#include "../ScratchDir.h"
#include "TestComponents.h"

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

// A record that can point at another record, so loading one file can bring in a second. The names
// given to VisitFields are the JSON keys; "friend" differs from its member because friend is a C++
// keyword.
struct TestRecord : Record {
    static constexpr const char* kFolder = "RelicDataSOs";
    const char* TypeName() const override { return "TestRecord"; }
    std::string title;
    int count = 1;
    // Const because loaded records are shared: two loads of one key give the same pointer, so a
    // change through one holder would show up in the others.
    std::shared_ptr<const TestRecord> friendRecord;
    void VisitFields(FieldVisitor& v) override {
        v.Field("title", title);
        v.Field("count", count);
        v.Field("friend", friendRecord);
    }
};
GAME_RECORD(TestRecord);

struct ContentStoreTest : ::testing::Test {
    World world;
    ContentStore store{TEST_FIXTURE_DIR "/content"};
    // Journal() outlives a single test, so hooks left by an earlier one must be cleared before a
    // test looks at whether it is empty or what came first.
    void SetUp() override {
        SetLogQuiet(true);
        Journal().clear();
    }
    void TearDown() override { SetLogQuiet(false); }
    // Matches any part of any collected error, so a test can name the file and the reason without
    // fixing the whole message.
    bool HasError(const std::string& part) const {
        for (auto& e : store.Errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(ContentStoreTest, KeysIgnoreCaseAndNeverLeaveTheStore) {
    auto a = store.Load<TestRecord>("RelicDataSOs/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, store.Load<TestRecord>("relicDataSOs/A")); // one key, one shared record
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(a->count, 1); // default kept when the file is silent
    ASSERT_NE(a->friendRecord, nullptr);
    EXPECT_EQ(a->friendRecord->title, "B");

    auto upper = store.LoadAll<TestRecord>("RelicDataSOs");
    auto lower = store.LoadAll<TestRecord>("relicDataSOs");
    ASSERT_EQ(upper.size(), 2u);
    // The elements are shared pointers and compare by address, so both spellings must yield the
    // very same records in the same order, not just equal copies.
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper[0]->title, "A"); // by file name

    // Each key is refused for its form. The second one would lead back to the existing record "a"
    // if its ".." were resolved, so a null there cannot be put down to a missing file.
    for (const char* bad :
         {"../anything", "RelicDataSOs/../RelicDataSOs/a", "/RelicDataSOs/a", "RelicDataSOs\\a", ""})
        EXPECT_EQ(store.LoadRecord(bad), nullptr) << bad;
    EXPECT_EQ(store.LoadRecord("RelicDataSOs/missing"), nullptr);
}

// The expected order two, one, three is not the alphabetical order of the titles, which would be
// one, three, two.
TEST_F(ContentStoreTest, FolderOrderFileWins) {
    auto all = store.LoadAll<TestRecord>("Ordered");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->title, "two");
    EXPECT_EQ(all[1]->title, "one");
    EXPECT_EQ(all[2]->title, "three");
}

TEST_F(ContentStoreTest, TemplatesCloneWithTheirReferences) {
    GameObject* tpl = store.LoadTemplate("prefab/ui/PANEL");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(Journal().empty()); // templates never run hooks
    // Cloning may run hooks, so the check for an empty journal has to come before this call.
    GameObject* copy = World::Current().Instantiate(tpl);
    Probe* p = copy->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->value, 3);
    GameObject* cell = copy->Find("cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->ActiveSelf());
    EXPECT_FLOAT_EQ(cell->LocalPosition().y, 2);
    // References into the template's own tree must be remapped: the copy points at its own cell
    // and at the probe on that cell, not at the template's.
    EXPECT_EQ(p->target.Get(), cell);
    EXPECT_EQ(p->buddy.Get(), cell->GetComponent<Probe>());
    ASSERT_EQ(p->list.size(), 2u);
    EXPECT_EQ(p->list[1].Get(), store.LoadTemplate("Prefab/Other")); // another template stays the template
    // A template may refer to itself.
    GameObject* other = store.LoadTemplate("Prefab/Other");
    EXPECT_EQ(other->GetComponent<Probe>()->target.Get(), other);
    EXPECT_TRUE(store.Errors().empty());
}

TEST_F(ContentStoreTest, BadFilesAreReportedWithFileAndReason) {
    EXPECT_EQ(store.LoadTemplate("Prefab/Broken"), nullptr);
    // The 3 is the line in the broken file. The message tests for an empty list first, since
    // indexing [0] would be invalid if nothing had been reported.
    EXPECT_TRUE(HasError("Prefab/Broken.json:3:")) << (store.Errors().empty() ? "" : store.Errors()[0]);
    EXPECT_EQ(store.LoadTemplate("Prefab/Missing"), nullptr); // missing: nothing, quietly
    GameObject* unknown = store.LoadTemplate("Prefab/Unknown");
    ASSERT_NE(unknown, nullptr); // what could be read is kept
    EXPECT_TRUE(HasError("Prefab/Unknown.json: object 'Unknown': unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(HasError("Prefab/Unknown.json: object 'Unknown': component Probe: unknown field 'lable'"));
}

TEST_F(ContentStoreTest, ScenesResolvePathsAndPlaceTemplates) {
    // The world gets its scenes through this callback, so it must be set before LoadSceneNow. It
    // captures the fixture, whose store has to outlive its use.
    world.sceneLoader = [this](World& w, const std::string& name) { return store.BuildScene(w, name); };
    ASSERT_TRUE(world.LoadSceneNow("test"));
    // Indexing [0] is fine here: gtest evaluates the streamed message only on failure, and then
    // the list holds at least one error.
    EXPECT_TRUE(store.Errors().empty()) << store.Errors()[0];
    GameObject* manager = world.Find("Manager");
    ASSERT_NE(manager, nullptr);
    Probe* p = manager->GetComponent<Probe>();
    EXPECT_EQ(p->target.Get(), world.Find("panel"));
    GameObject* placed = world.Find("placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->LocalPosition().x, 5);
    // Every scene object woke together: Awake of all before any Start.
    EXPECT_EQ(Journal().front(), "manager.Awake");
    // Start has not necessarily run right after the load; one frame lets it happen before
    // valueAtStart is read.
    HeadlessRunner(world).RunFrames(1);
    EXPECT_EQ(p->valueAtStart, 0);
    EXPECT_FALSE(world.LoadSceneNow("nope"));
}

// Works without the fixture, so it switches quiet logging on and off itself. It uses only EXPECT
// checks, which carry on after a failure and so still reach the cleanup at the end.
TEST(ContentShapesTest, FilesOfAnyShapeGiveAnErrorNotAnAbort) {
    // Each file holds one shape that used to throw out of the loader; each must become one
    // ordinary error naming the file, and the rest of the file still loads where it can.
    namespace fs = std::filesystem;
    const fs::path dir = testsupport::ScratchDir("content-shapes");
    // Process ids get reused, so a folder left by a run that stopped early could otherwise add
    // stale files to this one.
    fs::remove_all(dir);
    // The key is the path without ".json", and its first folder decides how it is loaded. The
    // numbers overflow at different points: 1e400 exceeds a double (about 1.8e308), 1e300 fits a
    // double but not a float (about 3.4e38), and 99999999999 exceeds a 32-bit int (2147483647).
    const struct {
        const char* key;
        const char* text;
        const char* expected;
    } cases[] = {
        {"RelicDataSOs/huge", R"({"type":"TestRecord","count":1e400})", "RelicDataSOs/huge.json:"},
        {"RelicDataSOs/bigInt", R"({"type":"TestRecord","count":99999999999})", "field 'count' should be"},
        {"Prefab/hugeSpeed", R"({"components":[{"type":"Probe","speed":-1e400}]})", "Prefab/hugeSpeed.json:"},
        {"Prefab/floatRange", R"({"components":[{"type":"Probe","speed":1e300}]})",
         "field 'speed' should be"},
        {"Prefab/typeNumber", R"({"components":[{"type":5}]})", "a component's \"type\""},
        {"Prefab/typeList", R"({"components":[{"type":["Probe"]}, 3]})", "a component's \"type\""},
        {"Prefab/nameNumber", R"({"name":7})", "\"name\" should be a text"},
        {"Prefab/nameList", R"({"children":[{"name":[1]}]})", "\"name\" should be a text"},
        {"Prefab/childNumber", R"({"children":[3, "x", null]})", "should be a JSON object"},
        {"Prefab/hugePosition", R"({"position":[1e400, 0], "rotation":"left"})", "Prefab/hugePosition.json:"},
        {"Scenes/shapes", R"({"objects":[{"name":5}, 7, {"name":"a","children":[[]]}]})",
         "Scenes/shapes.json:"},
        {"Scenes/huge", R"({"objects":[{"name":"a","scale":1e400}]})", "Scenes/huge.json:"},
    };
    for (const auto& c : cases) {
        // An ofstream does not create folders, so without this the file would silently not be
        // written.
        fs::create_directories((dir / c.key).parent_path());
        // The temporary stream closes at the end of the statement, so each file is complete before
        // the store reads it.
        std::ofstream(dir / (std::string(c.key) + ".json")) << c.text;
    }
    SetLogQuiet(true);
    World world;
    ContentStore store(dir);
    for (const auto& c : cases) {
        // Several cases expect the same text, such as "name" should be a text; without clearing,
        // an error from an earlier case could satisfy a later one.
        store.ClearErrors();
        const std::string key = c.key;
        EXPECT_NO_THROW(store.LoadByFolder(world, key)) << key;
        // One file may give several errors, so the expected text may be in any of them.
        bool found = false;
        for (const std::string& e : store.Errors())
            found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << key << ": " << (store.Errors().empty() ? "no error" : store.Errors()[0]);
    }
    SetLogQuiet(false);
    fs::remove_all(dir);
}

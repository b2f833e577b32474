// Keyboard and controller focus: which objects it reaches, how the arrows move it, and that a
// press goes through the event system as a tap would.

#include "UiTestSupport.h"

#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::UiJournal;
using uitest::UiRecorder;

namespace {

// The scope under test sits on a panel that holds the cells. The runner keeps to the world it is
// built from, so it is declared after it.
struct UiFocusTest : ::testing::Test {
    World world;
    HeadlessRunner runner{world};
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    FocusScope* scope = nullptr;

    // The journal, the event system and the input state are shared by the whole process, so they
    // are reset here before the tree is built; otherwise one test's events or keys would show up
    // in the next.
    void SetUp() override {
        UiJournal().clear();
        EventSystem::Reset();
        Input::State() = {};
        canvas = MakeCanvas(world, "canvas");
        panel = MakeImage(world, "panel", canvas, {}, {900, 1400})->gameObject();
        scope = panel->AddComponent<FocusScope>();
    }
    void TearDown() override { Input::State() = {}; }

    // A cell goes on the scope's panel unless another parent is given. Its recorder makes it
    // something a tap can act on and writes the events it receives to the journal.
    GameObject* Cell(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        GameObject* go = MakeImage(world, name, parent ? parent : panel, at, {200, 120})->gameObject();
        go->AddComponent<UiRecorder>();
        return go;
    }
    // One frame with `key` pressed, as the platform would deliver it.
    void Press(Key key) {
        // The key is set before the frame runs so that the scope sees it, and the input frame is
        // closed only afterwards.
        Input::State().pressed[static_cast<int>(key)] = true;
        runner.RunFrames(1);
        Input::EndFrame();
    }
    // No focus reads as an empty name, so tests can compare without a null check.
    std::string FocusedName() const {
        GameObject* go = scope->Focused();
        return go ? go->name : "";
    }
};

TEST_F(UiFocusTest, ArrowsWalkAGridAndWrapRound) {
    // a b
    // c d
    //  e
    Cell("a", {-150, 300});
    Cell("b", {150, 300});
    Cell("c", {-150, 0});
    Cell("d", {150, 0});
    Cell("e", {0, -300});

    std::vector<GameObject*> all;
    scope->Pressables(all);
    std::vector<std::string> names;
    for (GameObject* go : all)
        names.push_back(go->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e"})); // reading order

    struct Step {
        Key key;
        const char* focused;
    };
    // The steps form one walk: each starts from the focus the step before left behind. From "e",
    // at x = 0, "a" and "b" are equally far sideways, and the wrap lands on "a".
    const Step steps[] = {
        {Key::Down, "a"}, // the first press shows the focus on the first pressable
        {Key::Right, "b"},   {Key::Down, "d"},    {Key::Down, "e"},
        {Key::Down, "a"},    // wraps round to the top
        {Key::PadLeft, "b"}, // and sideways
        {Key::Left, "a"},    {Key::PadDown, "c"}, {Key::Up, "a"},
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(FocusedName(), s.focused) << "after key " << static_cast<int>(s.key);
    }
    EXPECT_TRUE(scope->FocusVisible());
}

TEST_F(UiFocusTest, ReturnTapsTheFocusedObjectThroughTheEventSystem) {
    Cell("a", {0, 200});
    GameObject* b = MakeImage(world, "b", panel, {0, -200}, {300, 100})->gameObject();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Press(Key::Return); // shows the focus, presses nothing
    EXPECT_EQ(FocusedName(), "a");
    EXPECT_TRUE(UiJournal().empty());
    // With the focus already showing, one frame with the key down delivers a whole tap, from Enter
    // to Exit.
    Press(Key::Space);
    EXPECT_EQ(UiJournal(), (std::vector<std::string>{"a.Enter", "a.Down", "a.Up", "a.Click", "a.Exit"}));
    Press(Key::Down);
    Press(Key::PadA);
    // Return and Space were spent on "a", so the single click is the one from PadA after the focus
    // moved down to "b".
    EXPECT_EQ(clicks, 1);
}

// Each object below is out of reach for a reason of its own, and they are spaced so that the
// reasons don't mix: the cover spans y from -650 to -350, clear of the locked image, which ends at
// -275.
TEST_F(UiFocusTest, SkipsWhatATapCouldNotReach) {
    Cell("open", {0, 400});
    GameObject* hidden = Cell("hidden", {0, 200});
    hidden->SetActive(false);
    GameObject* shrunk = Cell("shrunk", {0, 0});
    shrunk->SetLocalScale({0, 0, 0});
    GameObject* locked = MakeImage(world, "locked", panel, {0, -200}, {300, 150})->gameObject();
    // The group sits on the parent, yet it also rules out the cell inside.
    locked->AddComponent<CanvasGroup>()->interactable = false;
    Cell("inLocked", {}, locked);
    GameObject* covered = Cell("covered", {0, -500});
    MakeImage(world, "cover", panel, {0, -500}, {400, 300}); // drawn later, on top
    // A slider can be dragged by a pointer but is not among the pressables.
    GameObject* bar = MakeImage(world, "bar", panel, {0, 600}, {400, 40})->gameObject();
    bar->AddComponent<Slider>();

    std::vector<GameObject*> all;
    scope->Pressables(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->name, "open");
    (void)covered;
}

TEST_F(UiFocusTest, OnlyTheTopmostScopeListensAndEscapeIsItsWayBack) {
    Cell("under", {0, 0});
    int backs = 0;
    scope->onCancel.AddListener([&] { ++backs; });

    GameObject* high = MakeCanvas(world, "high", 10);
    GameObject* popup = MakeImage(world, "popup", high, {0, 0}, {600, 600})->gameObject();
    auto* popupScope = popup->AddComponent<FocusScope>();
    Cell("over", {0, 0}, popup);
    int popupBacks = 0;
    popupScope->onCancel.AddListener([&] { ++popupBacks; });

    EXPECT_EQ(FocusScope::Top(world), popupScope);
    // The first key shows the focus in the popup and the second cancels it. The scope beneath gets
    // neither: it has no focus and its count stays at 0.
    Press(Key::Down);
    Press(Key::PadB);
    EXPECT_EQ(popupScope->Focused()->name, "over");
    EXPECT_EQ(scope->Focused(), nullptr);
    EXPECT_EQ(popupBacks, 1);
    EXPECT_EQ(backs, 0);

    // Disabling the scope gives up the keys; hiding the popup also uncovers "under", which lies
    // behind its middle and could not be reached while covered.
    popupScope->SetEnabled(false); // a closing panel hands the keys back
    popup->SetActive(false);
    Press(Key::Up);
    Press(Key::Escape);
    EXPECT_EQ(FocusedName(), "under");
    EXPECT_EQ(backs, 1);
}

TEST_F(UiFocusTest, TheFocusFrameIsDrawnOnTopAndTurnsWithItsObject) {
    GameObject* a = Cell("a", {0, 0});
    a->SetLocalRotation(10);
    UiDrawList list;
    UiSystem::CollectDrawList(world, list);
    // Counted before any key is pressed, while no focus shows, so the difference later is the
    // focus frame alone.
    const size_t plain = list.size();
    Press(Key::Down);
    UiSystem::CollectDrawList(world, list);
    ASSERT_EQ(list.size(), plain + 8); // two frames of four bars
    // The last item in the list is a bar of the frame, which shows that the frame is drawn over
    // the rest. It carries the cell's own turn and has no sprite.
    EXPECT_FLOAT_EQ(list.back().rotation, 10);
    EXPECT_EQ(list.back().image.sprite, kNoSprite);
}

} // namespace

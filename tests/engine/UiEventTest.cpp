/*
 * Checks how pointer input finds its way through the UI: which object lies under a point, which
 * handlers hear enter, down, up, click and exit, and how a drag turns into scrolling. The tests
 * feed positions straight into EventSystem, as a mouse or a finger would, and read the outcome
 * from the journal that UiRecorder writes, from click counters or from the content's rectangle.
 * EventSystem and the journal outlive a single test, so the fixture resets both before each one.
 * Pointer positions count y downwards, while the offsets given to MakeImage count it upwards.
 */
#include "UiTestSupport.h"

#include "engine/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::UiJournal;
using uitest::UiRecorder;

namespace {

// The middle of a 1080 x 1920 canvas, where an object with offset zero is centred.
constexpr Vector2 kCentre{540, 960};

struct UiEventTest : ::testing::Test {
    World world;
    void SetUp() override {
        UiJournal().clear();
        EventSystem::Reset();
    }
};

TEST_F(UiEventTest, RaycastFindsTheTopmostTarget) {
    GameObject* a = MakeCanvas(world, "a", 5);
    GameObject* b = MakeCanvas(world, "b", 0);
    GameObject* c = MakeCanvas(world, "c", 5); // same order as a, made later: on top
    Image* imageA = MakeImage(world, "imageA", a, {}, {200, 200});
    Image* imageB = MakeImage(world, "imageB", b, {}, {200, 200});
    Image* imageC = MakeImage(world, "imageC", c, {}, {200, 200});
    // Inside one canvas a child lies over its parent, a later sibling over an earlier one.
    Image* child = MakeImage(world, "child", imageC->gameObject(), {}, {50, 50});
    Image* sibling = MakeImage(world, "sibling", c, {60, 0}, {50, 50});
    EXPECT_EQ(EventSystem::ObjectAt(kCentre), child->gameObject());
    // The sibling is 50 wide around x = 600, so it covers 575 to 625; the child ends at 565.
    EXPECT_EQ(EventSystem::ObjectAt({600, 960}), sibling->gameObject());
    // Inside imageC, which covers 440 to 640, but left of both smaller images.
    EXPECT_EQ(EventSystem::ObjectAt({460, 960}), imageC->gameObject());

    // With the whole of canvas c out of the way at this point, the hit falls through to a, which
    // has the same order but was made earlier.
    imageC->raycastTarget = false;
    child->raycastTarget = false;
    EXPECT_EQ(EventSystem::ObjectAt(kCentre), imageA->gameObject());
    // Unlike the locked group below, this one lets the pointer through to the canvas beneath.
    a->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::ObjectAt(kCentre), imageB->gameObject());
    // A locked group swallows the press: nothing takes it, nothing below gets it.
    b->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(EventSystem::ObjectAt(kCentre), nullptr);
    // The two questions differ here: no object takes the press, yet the point still counts as
    // covered by UI.
    EXPECT_TRUE(EventSystem::IsPointerOverUi(kCentre));
    imageB->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUi(kCentre));
    EXPECT_FALSE(EventSystem::IsPointerOverUi({10, 10}));
}

TEST_F(UiEventTest, MouseEventsBubbleToTheNearestHandler) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* cell = MakeImage(world, "cell", canvas, {}, {200, 200});
    cell->gameObject()->AddComponent<UiRecorder>();
    MakeImage(world, "icon", cell->gameObject(), {}, {100, 100}); // no handler: events go up to the cell
    Image* other = MakeImage(world, "other", canvas, {0, 400}, {200, 200});
    other->gameObject()->AddComponent<UiRecorder>();
    // An offset of 400 upwards puts the object at 960 - 400 = 560.
    const Vector2 otherPoint{540, 560};
    const int mouse = EventSystem::kMousePointerId;

    EventSystem::PointerMove(mouse, kCentre);
    EventSystem::PointerMove(mouse, kCentre + Vector2(5, 5)); // still the same object: nothing new
    EventSystem::PointerDown(mouse, kCentre);
    EventSystem::PointerUp(mouse, kCentre);
    EventSystem::PointerMove(mouse, otherPoint);
    // Pressed on one, released on another: no click anywhere.
    EventSystem::PointerDown(mouse, otherPoint);
    // Moving off while pressed still sends exit and enter; the press itself stays with the first
    // object.
    EventSystem::PointerMove(mouse, kCentre);
    EventSystem::PointerUp(mouse, kCentre);
    // The last release is at the cell but reaches other, where the press began, and no Click
    // follows.
    const std::vector<std::string> expected{"cell.Enter", "cell.Down",   "cell.Up",    "cell.Click",
                                            "cell.Exit",  "other.Enter", "other.Down", "other.Exit",
                                            "cell.Enter", "other.Up"};
    EXPECT_EQ(UiJournal(), expected);
}

TEST_F(UiEventTest, TouchEntersOnPressAndLeavesOnLift) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* cell = MakeImage(world, "cell", canvas, {}, {200, 200});
    cell->gameObject()->AddComponent<UiRecorder>();
    Image* badge = MakeImage(world, "badge", cell->gameObject(), {}, {50, 50});
    badge->gameObject()->AddComponent<UiRecorder>();

    // A finger does not hover, so the press itself has to send the enter events and the lift the
    // exits.
    EventSystem::PointerDown(0, kCentre);
    EventSystem::PointerUp(0, kCentre);
    // Enter and exit reach every object on the way; the press only the nearest handler.
    const std::vector<std::string> expected{"badge.Enter", "cell.Enter", "badge.Down", "badge.Up",
                                            "badge.Click", "badge.Exit", "cell.Exit"};
    EXPECT_EQ(UiJournal(), expected);

    // A handler that destroys its own object mid-press leaves the pointer in a sane state.
    UiJournal().clear();
    EventSystem::PointerDown(0, kCentre);
    // The badge hears nothing more, neither Up nor Click nor Exit. The cell still gets the Exit
    // that pairs with its Enter, but no Click in the badge's place.
    world.Destroy(badge->gameObject());
    EventSystem::PointerUp(0, kCentre);
    EXPECT_EQ(UiJournal(),
              (std::vector<std::string>{"badge.Enter", "cell.Enter", "badge.Down", "cell.Exit"}));
}

TEST_F(UiEventTest, BarsDoNotTakePressesMeantForTheirCell) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* cell = MakeImage(world, "cell", canvas, {}, {200, 200});
    cell->gameObject()->AddComponent<UiRecorder>();
    Image* mask = MakeImage(world, "mask", cell->gameObject(), {}, {200, 200});
    // A slider is not interactable unless told so, and the press then passes it by and goes up to
    // the cell.
    Slider* slider = mask->gameObject()->AddComponent<Slider>(); // a cooldown mask, not a control
    EventSystem::PointerDown(0, kCentre);
    EventSystem::PointerUp(0, kCentre);
    EXPECT_EQ(UiJournal(),
              (std::vector<std::string>{"cell.Enter", "cell.Down", "cell.Up", "cell.Click", "cell.Exit"}));
    slider->interactable = true;
    UiJournal().clear();
    EventSystem::PointerDown(0, kCentre);
    // The slider now takes the press. The cell still hears Enter, because enter goes to every
    // object on the way up.
    EXPECT_EQ(UiJournal(), (std::vector<std::string>{"cell.Enter"}));
}

// Adds a scrolling list to the event fixture: a masked window with ten buttons inside, all
// counting into clicks.
struct UiScrollTest : UiEventTest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> buttons;
    int clicks = 0;

    void SetUp() override {
        // Must come first: it clears the pointer state and journal left by the test before.
        UiEventTest::SetUp();
        GameObject* canvas = MakeCanvas(world, "canvas");
        // A 400 x 400 window at the canvas centre over ten 100-high cells.
        Image* window = MakeImage(world, "window", canvas, {}, {400, 400});
        window->gameObject()->AddComponent<RectMask>();
        scroll = window->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect(world, "content", window->gameObject(), {}, {0, 0});
        // Both anchors lie on the window's top edge and span its width, and the pivot is at the
        // top too. The content therefore grows downwards, and Rect().y is its top edge: 960 - 200
        // = 760 when not scrolled.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        // The group stacks the cells and the fitter takes their total height, 10 x 100 = 1000, so
        // no height is set by hand.
        content->gameObject()->AddComponent<VerticalLayoutGroup>();
        content->gameObject()->AddComponent<ContentSizeFitter>();
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            Image* cell = MakeImage(world, "cell" + std::to_string(i), content->gameObject(), {}, {400, 100});
            Button* b = cell->gameObject()->AddComponent<Button>();
            b->onClick.AddListener([this] { ++clicks; });
            buttons.push_back(b);
        }
        // The rectangles must be worked out before the first press, since the pointer is tested
        // against them.
        UiSystem::UpdateLayout(world);
    }
};

TEST_F(UiScrollTest, DragScrollsWithinLimitsAndCancelsTheClick) {
    // Cell0 covers y from 760 to 860 before any scrolling.
    const Vector2 first{540, 810}; // on cell0
    EXPECT_EQ(EventSystem::ObjectAt(first), buttons[0]->gameObject());
    // The window ends at 960 + 200 = 1160, just where cell4 begins.
    EXPECT_EQ(EventSystem::ObjectAt({540, 1200}), nullptr); // cell4 lies there, outside the mask

    // A tap clicks.
    EventSystem::PointerDown(0, first);
    EventSystem::PointerUp(0, first);
    EXPECT_EQ(clicks, 1);

    // A drag up scrolls the content with the finger and clicks nothing.
    EventSystem::PointerDown(0, first);
    EventSystem::PointerMove(0, first + Vector2(0, -100));
    EventSystem::PointerMove(0, first + Vector2(0, -150));
    EventSystem::PointerUp(0, first + Vector2(0, -150));
    EXPECT_EQ(clicks, 1);
    // The content has moved by the whole path of the finger, 150, including the part before the
    // drag was recognised.
    EXPECT_FLOAT_EQ(content->Rect().y, 760 - 150);
    EXPECT_FALSE(buttons[0]->IsPointerDown());

    // Never past the ends: 1000 of content in a 400 window moves at most 600.
    EventSystem::PointerDown(0, first);
    // Asks for far more than the 450 still left after the first drag.
    EventSystem::PointerMove(0, first + Vector2(0, -2000));
    EventSystem::PointerUp(0, first + Vector2(0, -2000));
    EXPECT_FLOAT_EQ(content->Rect().y, 760 - 600);
    // 0 stands for the bottom end of the list.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EventSystem::PointerDown(0, first);
    EventSystem::PointerMove(0, first + Vector2(0, 2000));
    // Back at the top: the drag of 2000 downwards gives back no more than the 600 that had been
    // scrolled.
    EventSystem::PointerUp(0, first + Vector2(0, 2000));
    EXPECT_FLOAT_EQ(content->Rect().y, 760);
}

TEST_F(UiScrollTest, AFlickGlidesOnRealTime) {
    HeadlessRunner runner(world);
    Time::SetTimeScale(0); // lists scroll in paused panels too
    Vector2 p{540, 1000};
    EventSystem::PointerDown(0, p);
    // Moves 20 up in each of four frames, so the finger leaves at y = 920 with a speed built up
    // over several frames.
    runner.RunFrames(4, [&](uint64_t) {
        p = p + Vector2(0, -20);
        EventSystem::PointerMove(0, p);
    });
    EventSystem::PointerUp(0, p);
    float released = content->Rect().y;
    // Negative y is upwards, the way the finger went.
    EXPECT_LT(scroll->Velocity().y, 0);
    runner.RunFrames(10);
    // Nothing touches the list now, so any further movement is the glide.
    EXPECT_LT(content->Rect().y, released);
    runner.RunFrames(600);
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));
    // However long it glides, the content stops at the lower end, with its top at 160 or below
    // that on screen.
    EXPECT_GE(content->Rect().y, 760 - 600);
}

} // namespace

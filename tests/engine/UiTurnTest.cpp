// Turned interface objects (a wobbling panel): where they are drawn, and that presses find them
// where they are drawn rather than where their unturned rectangles lie.

#include "UiTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

struct UiTurnTest : ::testing::Test {
    World world;
    void SetUp() override { EventSystem::Reset(); }
};

TEST_F(UiTurnTest, ChildrenTurnWithTheirParentAboutItsPivot) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* panel = MakeImage(world, "panel", canvas, {}, {400, 200});
    panel->gameObject()->SetLocalRotation(90); // counter-clockwise on screen
    Image* cell = MakeImage(world, "cell", panel->gameObject(), {100, 0}, {50, 50});
    Text* label =
        MakeRect(world, "label", cell->gameObject(), {}, {50, 50})->gameObject()->AddComponent<Text>();
    label->text = "x";

    UiPlacement p = RectTransform::PlacementOf(*cell->gameObject());
    // 100 px to the right of the panel's centre, turned a quarter counter-clockwise, is 100 px up.
    EXPECT_NEAR(p.PivotPoint().x, 540, 1e-3f);
    EXPECT_NEAR(p.PivotPoint().y, 860, 1e-3f);
    EXPECT_FLOAT_EQ(p.rotation, 90);

    UiDrawList list;
    UiSystem::UpdateLayout(world);
    UiSystem::CollectDrawList(world, list);
    ASSERT_EQ(list.size(), 3u);
    for (const UiDrawItem& item : list)
        EXPECT_FLOAT_EQ(item.rotation, 90);
    EXPECT_NEAR(list[1].pivot.y, 860, 1e-3f);
    EXPECT_EQ(list[2].kind, UiDrawItem::Kind::Text);
    EXPECT_NEAR(list[2].pivot.y, 860, 1e-3f);
    // The rectangles themselves stay unturned; the turn is applied when drawn.
    EXPECT_NEAR(list[0].image.rect.width, 400, 1e-3f);
}

TEST_F(UiTurnTest, PressesHitTheTurnedRectangleWhereItIsDrawn) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* bar = MakeImage(world, "bar", canvas, {}, {400, 40});
    struct Case {
        float rotation;
        Vector2 point;
        bool hit;
    };
    const Case cases[] = {
        {0, {720, 960}, true},    // along the flat bar
        {0, {540, 1140}, false},  // below it
        {90, {720, 960}, false},  // the standing bar no longer reaches right
        {90, {540, 1140}, true},  // but reaches down
        {45, {660, 840}, true},   // up and right along the diagonal
        {45, {660, 1080}, false}, // the other diagonal
        {-45, {660, 1080}, true},
    };
    for (const Case& c : cases) {
        bar->gameObject()->SetLocalRotation(c.rotation);
        EXPECT_EQ(EventSystem::ObjectAt(c.point) == bar->gameObject(), c.hit)
            << c.rotation << " at " << c.point.x << "," << c.point.y;
        EXPECT_EQ(bar->GetComponent<RectTransform>()->Contains(c.point), c.hit) << c.rotation;
    }
}

TEST_F(UiTurnTest, TheMiddleOfATurnedRectangleFollowsAnOffCentrePivot) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    RectTransform* rt = MakeRect(world, "r", canvas, {}, {200, 100});
    rt->pivot = {0, 0.5f}; // turns about its left edge
    rt->gameObject()->SetLocalRotation(90);
    Vector2 middle = rt->Placement().CenterPoint();
    EXPECT_NEAR(middle.x, 540, 1e-3f);
    EXPECT_NEAR(middle.y, 860, 1e-3f); // 100 px up from the pivot
}

} // namespace

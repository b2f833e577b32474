#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

struct UiLayoutTest : ::testing::Test {
    World world;
    GameObject* canvas = MakeCanvas(world, "canvas");
    // A 1000 x 1000 panel whose top-left corner is at canvas (40, 460).
    RectTransform* panel = MakeRect(world, "panel", canvas, {0, 0}, {1000, 1000});
};

TEST_F(UiLayoutTest, GridPlacesActiveChildrenRowByRow) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 7, 0};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(MakeRect(world, "cell" + std::to_string(i), panel->gameObject(), {}, {50, 50}));
    cells[2]->gameObject()->SetActive(false); // skipped: the rest close up

    struct Case {
        TextAlign align;
        float x0, y0; // the first cell's top-left corner inside the panel
    };
    // The block is 3 x 2 cells: 620 x 220.
    for (Case c :
         {Case{TextAlign::UpperLeft, 5, 7}, Case{TextAlign::MiddleCenter, 5 + 375 * 0.5f, 7 + 773 * 0.5f},
          Case{TextAlign::LowerRight, 5 + 375, 7 + 773}}) {
        grid->childAlignment = c.align;
        UiSystem::UpdateLayout(world);
        int slot = 0;
        for (int i = 0; i < 6; ++i) {
            if (i == 2) continue;
            UiRect r = cells[static_cast<size_t>(i)]->Rect();
            EXPECT_FLOAT_EQ(r.x, 40 + c.x0 + static_cast<float>(slot % 3) * 210) << i;
            EXPECT_FLOAT_EQ(r.y, 460 + c.y0 + static_cast<float>(slot / 3) * 120) << i;
            EXPECT_FLOAT_EQ(r.width, 200);
            EXPECT_FLOAT_EQ(r.height, 100);
            ++slot;
        }
    }
}

TEST_F(UiLayoutTest, ColumnWithFitterGrowsWithItsCells) {
    // Scroll-list content: the panel's top strip, as tall as its cells.
    auto* content = MakeRect(world, "content", panel->gameObject(), {0, 0}, {0, 10});
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {0, 0, 5, 5};
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>();
    float heights[] = {100, 50, 80};
    std::vector<RectTransform*> cells;
    for (float h : heights)
        cells.push_back(MakeRect(world, "cell", content->gameObject(), {}, {30, h}));
    // A text cell fits its height to its lines at the width the column gives it.
    auto* label =
        MakeRect(world, "label", content->gameObject(), {}, {30, 0})->gameObject()->AddComponent<Text>();
    label->text = "one two three four";
    label->fontSize = 40; // lines of 50; 22 per letter, so one line at 1000 but not at 30
    label->gameObject()->AddComponent<ContentSizeFitter>();

    UiSystem::UpdateLayout(world);
    UiRect c = content->Rect();
    EXPECT_FLOAT_EQ(c.y, 460);
    EXPECT_FLOAT_EQ(c.height, 5 + 100 + 10 + 50 + 10 + 80 + 10 + 50 + 5);
    float y = 465;
    for (size_t i = 0; i < cells.size(); ++i) {
        UiRect r = cells[i]->Rect();
        EXPECT_FLOAT_EQ(r.y, y) << i;
        EXPECT_FLOAT_EQ(r.x, 40);
        EXPECT_FLOAT_EQ(r.width, 1000); // controlled and expanded across
        y += heights[i] + 10;
    }
    EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->Rect().y, y);
    EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->Rect().height, 50);
}

TEST_F(UiLayoutTest, RowAlignsAndShares) {
    auto* row = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 100;
    row->childAlignment = TextAlign::MiddleCenter;
    auto* a = MakeRect(world, "a", panel->gameObject(), {}, {100, 50});
    auto* b = MakeRect(world, "b", panel->gameObject(), {}, {200, 100});
    UiSystem::UpdateLayout(world);
    // 400 wide in all, centred in 1000; each centred across.
    EXPECT_FLOAT_EQ(a->Rect().x, 40 + 300);
    EXPECT_FLOAT_EQ(b->Rect().x, 40 + 500);
    EXPECT_FLOAT_EQ(a->Rect().y, 460 + 475);
    EXPECT_FLOAT_EQ(b->Rect().y, 460 + 450);

    // Expanded and controlled: the spare width goes to the cells.
    row->childControlWidth = true;
    row->childForceExpandWidth = true;
    UiSystem::UpdateLayout(world);
    EXPECT_FLOAT_EQ(a->Rect().width, 100 + 300);
    EXPECT_FLOAT_EQ(b->Rect().x, 40 + 500);
    EXPECT_FLOAT_EQ(b->Rect().width, 200 + 300);
}

} // namespace

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

struct Piece {
    std::string text;
    uint32_t rgba;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Runs(std::string_view source, Color base = Color::White()) {
    std::vector<RichTextRun> runs;
    RichText::Parse(source, base, runs);
    std::vector<Piece> out;
    for (auto& r : runs)
        out.push_back({std::string(r.text), r.color.ToRGBA8()});
    return out;
}

TEST(UiRichTextTest, SplitsIntoColouredRuns) {
    const uint32_t white = 0xffffffff, red = 0xff0000ff, green = 0x008000ff;
    EXPECT_EQ(Runs("伤害<color=#FF0000>+20%</color>"), (std::vector<Piece>{{"伤害", white}, {"+20%", red}}));
    EXPECT_EQ(Runs("<color=red>a<color=green>b</color>c</color>d"),
              (std::vector<Piece>{{"a", red}, {"b", green}, {"c", red}, {"d", white}}));
    EXPECT_EQ(Runs("<COLOR=\"Yellow\">x</color>"), (std::vector<Piece>{{"x", 0xffff00ff}}));
    EXPECT_EQ(Runs("<color=#00FF0080>x</color>"), (std::vector<Piece>{{"x", 0x00ff0080}}));
    // A faded text fades its tagged parts too.
    EXPECT_EQ(Runs("<color=red>x</color>", Color(1, 1, 1, 0.5f)), (std::vector<Piece>{{"x", 0xff000080}}));
    // Styles that are not drawn are dropped.
    EXPECT_EQ(Runs("<b>bold</b> <size=40>big</size>"),
              (std::vector<Piece>{{"bold", white}, {" ", white}, {"big", white}}));
    EXPECT_TRUE(Runs("").empty());
}

TEST(UiRichTextTest, BrokenTagsShowAsText) {
    const char* cases[] = {"<color=#zz>x",
                           "<color=#12345>x",
                           "<color=pink>x",
                           "a < b > c",
                           "</color>alone",
                           "<color=red",
                           "<<color=red>",
                           "<",
                           ">",
                           "<color=>x"};
    for (const char* source : cases) {
        std::string joined;
        for (auto& r : Runs(source))
            joined += r.text;
        // Whatever is not a tag is text: with only broken tags the whole source shows.
        if (std::string_view(source) == "<<color=red>")
            EXPECT_EQ(joined, "<") << source;
        else
            EXPECT_EQ(joined, source) << source;
    }
    EXPECT_EQ(RichText::Strip("<color=red>伤害</color> x</color>"), "伤害 x</color>");
    // Nesting deeper than the parser keeps still closes in order.
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep += "<color=red>";
    deep += "x";
    for (int i = 0; i < 40; ++i)
        deep += "</color>";
    deep += "y";
    auto runs = Runs(deep);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], (Piece{"y", 0xffffffff}));
}

TEST(UiTextMetricsTest, EstimatesWidthLinesAndWrapping) {
    SetTextMeasurer(nullptr);
    // 0.55 of the size per Latin letter, a whole size per CJK character, lines of 1.25.
    EXPECT_FLOAT_EQ(MeasureText("abcd", 20, 0).x, 44);
    EXPECT_FLOAT_EQ(MeasureText("abcd", 20, 0).y, 25);
    EXPECT_FLOAT_EQ(MeasureText("呼吸之路", 20, 0).x, 80);
    EXPECT_FLOAT_EQ(MeasureText("<color=red>呼吸</color>", 20, 0).x, 40); // tags take no room
    EXPECT_FLOAT_EQ(MeasureText("a\nbb", 20, 0).y, 50);
    EXPECT_EQ(MeasureText("", 20, 100), Vector2(0, 0));
    // Words wrap whole; CJK wraps at any character; an overlong word breaks.
    EXPECT_FLOAT_EQ(MeasureText("aaaa bbbb", 20, 60).y, 50);
    EXPECT_FLOAT_EQ(MeasureText("呼吸之路呼吸", 20, 45).y, 75);
    EXPECT_FLOAT_EQ(MeasureText("呼吸之路呼吸", 20, 45).x, 40);
    Vector2 longWord = MeasureText("aaaaaaaaaa", 20, 45); // 4 letters a line
    EXPECT_FLOAT_EQ(longWord.y, 75);
    EXPECT_LE(longWord.x, 45);
    // Broken UTF-8 still measures, a byte at a time.
    EXPECT_FLOAT_EQ(MeasureText("\xe5\x91", 20, 0).x, 22);

    SetTextMeasurer(
        [](std::string_view text, int, float) { return Vector2(static_cast<float>(text.size()), 1); });
    EXPECT_EQ(MeasureText("<color=red>ab</color>", 10, 0), Vector2(2, 1));
    SetTextMeasurer(nullptr);
}

} // namespace

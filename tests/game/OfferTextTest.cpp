// What the level-up and overall offers say they give: the pure step from numbers to lines, and the
// numbers gathered from a breath's own InitData() at the next level under the run's modifiers.

#include "BreathTestSupport.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/breath/BreathFamily.h"
#include "game/breath/lightning/LightningBreathTwo.h"
#include "game/breath/water/WaterBreathOne.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/ui/choice/OfferText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace game;

namespace {

// The text with its colour tags taken out, so a case reads as the player reads it.
std::string Plain(std::string s) {
    // Each pass searches again from the start, since the erase has shifted the text, and removes
    // one tag from '<' through '>'. The words between an opening and a closing tag stay.
    for (size_t open; (open = s.find('<')) != std::string::npos;)
        s.erase(open, s.find('>', open) - open + 1);
    return s;
}

// A cell 22 characters wide, whatever they are: the packing, apart from any font.
bool Fits22(std::string_view line) {
    size_t n = 0;
    // A UTF-8 continuation byte has the top bits 10, so leaving those out counts characters rather
    // than bytes: "水·涟漪斩" is 14 bytes but counts as 5. Tags are stripped first, so colour takes up
    // no width.
    for (unsigned char c : Plain(std::string(line)))
        n += (c & 0xC0) != 0x80;
    return n <= 22;
}

// Speed is shots per second, which the offer turns into seconds between shots: 0.4 reads as 2.5.
// Width and length left at 0 are equal on both sides, so no line names them.
BreathBase::Numbers N(int dmg, float speed, float radius, float width = 0, float length = 0) {
    BreathBase::Numbers n;
    n.dmg = dmg;
    n.speed = speed;
    n.radius = radius;
    n.width = width;
    n.length = length;
    return n;
}

} // namespace

TEST(OfferText, BreathLinesNameTheLevelAndEveryNumberThatChanges) {
    const struct {
        const char* what;
        // 0 means the breath is not held yet: the text then gives plain values with no arrows, and
        // stays on one line even at 29 characters.
        int from;
        BreathBase::Numbers now, next;
        // A fraction added on top of the breath's speed: with 0.25, 0.4 shots per second become
        // 0.5, so the interval reads 2 and not 2.5.
        float attackSpeed;
        bool english;
        // Compared whole, line breaks included. In the last case "范围 1.62→1.64" takes 12
        // characters and "宽 1.8→2.6" takes 9; with the 3 of the separator that makes 24, over the
        // limit of 22, so width starts a new line. Width and length together take 21 and share it.
        const char* lines;
    } cases[] = {
        {"a new breath", 0, {}, N(5, 0.4f, 1.2f), 0, false, "水·涟漪斩\n1 级 · 伤害 5 · 间隔 2.5秒"},
        {"a new breath, English",
         0,
         {},
         N(5, 0.4f, 1.2f),
         0,
         true,
         "水·涟漪斩\nLv 1 · damage 5 · every 2.5 s"},
        {"1 to 2, beside the name", 1, N(5, 0.4f, 1.2f), N(7, 0.5f, 1.4f), 0, false,
         "水·涟漪斩  等级 1→2\n伤害 5→7 · 间隔 2.5→2秒\n范围 1.2→1.4"},
        {"7 to 8, the top level", 7, N(17, 1, 2.4f), N(19, 1.1f, 2.6f), 0, false,
         "水·涟漪斩  等级 7→8 · 满级\n伤害 17→19 · 间隔 1→0.91秒\n范围 2.4→2.6"},
        {"a number the level leaves alone is not named", 2, N(11, 0.12f, 3, 0.15f, 3),
         N(14, 0.15f, 3, 0.15f, 3), 0, true, "水·涟漪斩  Level 2→3\ndamage 11→14\nevery 8.3→6.7 s"},
        {"attack speed shortens the time between shots", 1, N(5, 0.4f, 1.2f), N(7, 0.5f, 1.4f), 0.25f, false,
         "水·涟漪斩  等级 1→2\n伤害 5→7 · 间隔 2→1.6秒\n范围 1.2→1.4"},
        {"hundredths where tenths hide the change; a long line splits", 3, N(9, 0.5f, 1.62f, 1.84f, 3.33f),
         N(10, 0.55f, 1.64f, 2.6f, 3.71f), 0, false,
         "水·涟漪斩  等级 3→4\n伤害 9→10 · 间隔 2→1.8秒\n范围 1.62→1.64\n宽 1.8→2.6 · 长 3.3→3.7"},
    };
    for (const auto& c : cases) {
        // The name goes in first because BreathLines appends: the level follows it on the same
        // line when the breath is already held.
        std::string out = "水·涟漪斩";
        OfferText::BreathLines(out, c.from, c.now, c.next, c.attackSpeed, 8, c.english, "#123456", Fits22);
        EXPECT_EQ(Plain(out), c.lines) << c.what;
    }
}

TEST(OfferText, ElementAndOverallLinesShowTheBonusBeforeAndAfter) {
    std::string out;
    // The three bonuses are damage, speed and range. Range is 0 before and after, so it gets no
    // line; the 2 is how many breaths of the type the run holds.
    OfferText::ElementLines(out, "雷诀", {0.1f, 0.1f, 0}, {0.2f, 0.2f, 0}, 2, false, "#123456");
    EXPECT_EQ(Plain(out), "\n伤害 +10%→+20%\n速度 +10%→+20%\n作用于本局的 2 个雷诀");
    out.clear();
    // With a count of 0 the last line says that the bonus has no effect yet, instead of giving the
    // count.
    OfferText::ElementLines(out, "Fire breaths", {}, {0.1f, 0.1f, 0}, 0, true, "#123456");
    EXPECT_EQ(Plain(out), "\ndamage +0%→+10%\nspeed +0%→+10%\nNo Fire breaths yet: no effect");
    out.clear();
    // Damage stands at 10 % on both sides, so only range is named.
    OfferText::OverallLines(out, "水诀", {0.1f, 0.1f, 0}, {0.1f, 0.1f, 0.3f}, false, "#123456");
    EXPECT_EQ(Plain(out), "\n所有水诀\n范围 +0%→+30%");
    // In float this product lands just above 0.9, and the rounding must keep that out of the text.
    EXPECT_EQ(OfferText::Percent(0.3f * 3), "+90%");
    EXPECT_EQ(OfferText::Percent(0.125f), "+12.5%");
    EXPECT_EQ(OfferText::Number(1.05f), "1.05");
}

TEST(OfferText, ACellsNumbersComeFromTheBreathsOwnNextLevelUnderTheRunsModifiers) {
    const struct {
        const char* what;
        const char* key;
        int level;
        const char* relic; // taken before the offer
        // Fragments that must appear somewhere in the text, not the whole of it.
        std::vector<std::string> says;
    } cases[] = {
        {"water 1 at 1", "water 1", 1, nullptr, {"等级 1→2", "伤害 5→7", "间隔 2.5→2秒", "范围 1.2→1.4"}},
        {"water 1 at 7", "water 1", 7, nullptr, {"等级 7→8 · 满级", "伤害 17→19", "范围 2.4→2.6"}},
        // The wind relic widens every breath but water's by 10 %: 1.2 and 1.6 become 1.32 and 1.76, shown
        // as 1.3 and 1.8.
        {"lightning 2 under a range relic", "lightning 2", 1, "03 wind haorl", {"等级 1→2", "范围 1.3→1.8"}},
        {"water 1 under the same relic", "water 1", 1, "03 wind haorl", {"范围 1.2→1.4"}},
    };
    for (const auto& c : cases) {
        BreathTestWorld w;
        // Both breaths are added in each case; the one the key does not name gets level 0.
        w.AddBreath<WaterBreathOne>(std::string(c.key) == "water 1" ? c.level : 0);
        w.AddBreath<LightningBreathTwo>(std::string(c.key) == "lightning 2" ? c.level : 0);
        if (c.relic) {
            w.relics->AddRelicDataSO(
                w.scenario.Content().Load<RelicDataSO>(std::string("RelicDataSOs/") + c.relic));
            w.runner.RunFrames(1);
        }
        BreathBase* b = w.controller->BreathOf(w.Record(c.key).get());
        ASSERT_TRUE(b) << c.what;
        // A copy taken before the offer is asked for, to compare with afterwards.
        const BreathBase::Numbers before = b->CurrentNumbers();
        std::string text;
        OfferText::ForUpgrade(text, *w.Record(c.key));
        for (const std::string& line : c.says)
            EXPECT_NE(Plain(text).find(line), std::string::npos) << c.what << ": " << line << "\n"
                                                                 << Plain(text);
        // Asking changed nothing of the breath itself.
        EXPECT_EQ(b->level, c.level) << c.what;
        EXPECT_EQ(b->CurrentNumbers().dmg, before.dmg) << c.what;
        EXPECT_EQ(b->CurrentNumbers().radius, before.radius) << c.what;
    }
}

TEST(OfferText, AnElementCellSaysPlainlyWhenTheRunHoldsNoBreathOfItsType) {
    BreathTestWorld w;
    // One breath at level 2: the count expected below is 1, as it counts breaths and not their
    // levels.
    w.AddBreath<LightningBreathTwo>(2);
    std::string text;
    OfferText::ForUpgrade(text, *w.Record("element 2 lightning"));
    EXPECT_NE(Plain(text).find("伤害 +0%→+10%"), std::string::npos) << Plain(text);
    EXPECT_NE(Plain(text).find("作用于本局的 1 个雷诀"), std::string::npos) << Plain(text);
    OfferText::ForUpgrade(text, *w.Record("element 3 beast"));
    EXPECT_NE(Plain(text).find("本局没有兽诀，暂时无效"), std::string::npos) << Plain(text);
    // A second stack: the bonus it gives on top of the first.
    w.relics->AddElementDataSO(w.Record("element 2 lightning"));
    // One stack is now held, so the offer starts from its 10 % and ends at 20 %.
    OfferText::ForUpgrade(text, *w.Record("element 2 lightning"));
    EXPECT_NE(Plain(text).find("伤害 +10%→+20%"), std::string::npos) << Plain(text);
}

TEST(OfferText, AnOverallCellShowsItsTypesBonusBeforeAndAfter) {
    BreathTestWorld w;
    w.AddBreath<WaterBreathOne>(8);
    w.relics->AddElementDataSO(w.Record("element 1 water")); // water damage and speed +10 %
    auto damage =
        w.scenario.Content().Load<BreathOverallUpgradeDataSO>("BreathOverallUpgradeDataSOs/water 01 damage");
    ASSERT_TRUE(damage);
    std::string text;
    OfferText::ForOverall(text, *damage);
    // The bonuses add up: 10 % from the element and 30 % from this upgrade make 40 %, where
    // multiplying would give 43 %.
    EXPECT_NE(Plain(text).find("伤害 +10%→+40%"), std::string::npos) << Plain(text);
    EXPECT_EQ(Plain(text).find("速度"), std::string::npos) << Plain(text); // unchanged, not named
}

TEST(OfferText, EveryBreathOfEveryFamilySaysItsNextLevelAndWhatChanges) {
    // Whatever the family: the numbers come from the breath itself, so a new family's offers speak
    // without a line of their own here.
    for (const BreathFamily* f : BreathFamilies())
        for (const BreathEntry& e : f->breaths) {
            BreathTestWorld w;
            engine::GameObject* go = w.world.CreateGameObject(std::string(e.key), w.controller->gameObject());
            // The object stays inactive until its breath is attached and level 3 is preset, so it
            // becomes active with the level already in place.
            go->SetActive(false);
            // The family table gives the type only as a string, so the component is created by
            // name; the cast yields null if it is not a breath.
            auto* b = dynamic_cast<BreathBase*>(
                go->AddComponentInternal(engine::ComponentTypes::Create(std::string(e.typeName))));
            ASSERT_TRUE(b) << e.typeName;
            w.upgrades->Preset({{std::string(e.key), 3}});
            go->SetActive(true);
            // Joined to the controller's list by hand, as this test does not go through AddBreath.
            w.controller->breathBaseList.push_back(b);
            b->Refresh();
            std::string text;
            OfferText::ForUpgrade(text, *w.Record(std::string(e.key)));
            EXPECT_NE(Plain(text).find("等级 3→4"), std::string::npos) << e.key << "\n" << Plain(text);
            // and at least one number that the level changes
            const std::string plain = Plain(text);
            // The level text has an arrow of its own, so the search starts after it. strlen counts
            // bytes, as find's positions do.
            EXPECT_NE(plain.find("→", plain.find("等级 3→4") + std::strlen("等级 3→4")), std::string::npos)
                << e.key << "\n"
                << plain;
        }
}

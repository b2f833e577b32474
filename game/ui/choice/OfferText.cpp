#include "game/ui/choice/OfferText.h"

#include "engine/ContentStore.h"
#include "game/breath/BreathController.h"
#include "game/breath/BreathFamily.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/save/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace game {

namespace {

constexpr const char* kArrow = "→";
constexpr const char* kDot = " · ";

// One number a breath has, as its cell names it; read gives 0 where the breath has none.
enum class Kind { Whole, Decimal };
struct Stat {
    const char* ch;
    const char* en;
    const char* unitCH;
    const char* unitEN;
    Kind kind;
    float (*read)(const BreathBase::Numbers&, float attackSpeed);
};

// The time between shots: the timer fills at speed x (1 + attack speed) per second.
float Interval(const BreathBase::Numbers& n, float attackSpeed) {
    const float rate = n.speed * (1 + attackSpeed);
    return rate > 0 ? 1 / rate : 0;
}

const Stat kStats[] = {
    {"伤害", "damage", "", "", Kind::Whole, [](const BreathBase::Numbers& n, float) { return float(n.dmg); }},
    {"间隔", "every", "秒", " s", Kind::Decimal, &Interval},
    {"范围", "range", "", "", Kind::Decimal, [](const BreathBase::Numbers& n, float) { return n.radius; }},
    {"宽", "width", "", "", Kind::Decimal, [](const BreathBase::Numbers& n, float) { return n.width; }},
    {"长", "length", "", "", Kind::Decimal, [](const BreathBase::Numbers& n, float) { return n.length; }},
    {"环宽", "ring", "", "", Kind::Decimal, [](const BreathBase::Numbers& n, float) { return n.ringWidth; }},
    {"次数", "hits", "", "", Kind::Whole,
     [](const BreathBase::Numbers& n, float) { return n.workTime > 1 ? float(n.workTime) : 0; }},
    {"目标", "targets", "", "", Kind::Whole,
     [](const BreathBase::Numbers& n, float) { return float(n.targetCount); }},
};

// A number as the cell shows it: whole, or with `decimals` places (tenths from 1 up, hundredths
// below, when `decimals` is 0), without trailing zeros.
std::string Shown(Kind kind, float v, int decimals = 0) {
    if (kind == Kind::Whole) return std::to_string(std::lround(v));
    if (decimals == 0) decimals = v >= 1 ? 1 : 2;
    const float scale = decimals == 1 ? 10.0f : 100.0f;
    return OfferText::Number(std::round(v * scale) / scale);
}

// A cell's width in ems of its font, roughly: a Chinese character or an arrow one, a Latin letter,
// digit or space a little over half. Enough to keep a line inside the cell.
float Ems(std::string_view s) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += c < 0x80 ? 0.56f : n == 2 ? 0.6f : 1.0f;
        i += n;
    }
    return w;
}

// What a line of the level-up cell holds at its size (its text is 580 wide at 42 or 38).
constexpr float kLineEms = 13.5f;

// A line without its colour tags.
std::string Stripped(std::string_view line) {
    std::string s(line);
    for (size_t open; (open = s.find('<')) != std::string::npos;) {
        const size_t close = s.find('>', open);
        if (close == std::string::npos) break;
        s.erase(open, close - open + 1);
    }
    return s;
}

void Open(std::string& out, std::string_view ink) {
    out += "<color=";
    out += ink;
    out += ">";
}

// Appends items in the ink, as many to a line as fit.
void Items(std::string& out, const std::vector<std::string>& items, std::string_view ink,
           const OfferText::LineFits& fits) {
    for (size_t i = 0; i < items.size();) {
        std::string line = items[i++];
        while (i < items.size() && fits(line + kDot + items[i]))
            line += kDot + items[i++];
        out += "\n";
        Open(out, ink);
        out += line + "</color>";
    }
}

// The last line of `out` so far.
std::string_view LastLine(const std::string& out) {
    const size_t from = out.rfind('\n');
    return std::string_view(out).substr(from == std::string::npos ? 0 : from + 1);
}

std::string Say(bool english, const char* ch, const char* en) {
    return english ? en : ch;
}

} // namespace

bool OfferText::Estimate(std::string_view line) {
    return Ems(Stripped(line)) <= kLineEms;
}

std::string OfferText::Number(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string OfferText::Percent(float fraction) {
    // Tenths of a percent, so 0.3 in 32-bit float shows as +30%, not +30.000002%.
    const long tenths = std::lround(static_cast<double>(fraction) * 1000);
    std::string s = tenths >= 0 ? "+" : "-";
    const long a = std::labs(tenths);
    s += std::to_string(a / 10);
    if (a % 10) s += "." + std::to_string(a % 10);
    return s + "%";
}

void OfferText::BreathLines(std::string& out, int32_t from, const BreathBase::Numbers& now,
                            const BreathBase::Numbers& next, float attackSpeed, int32_t topLevel,
                            bool english, std::string_view ink, const LineFits& fits) {
    const int32_t to = from + 1;
    std::vector<std::string> items;
    if (from <= 0) {
        // A new breath: the level it starts at and what it hits for and how often.
        std::string first = english ? "Lv 1" : "1 级";
        for (const Stat* s : {&kStats[0], &kStats[1]})
            if (const float v = s->read(next, attackSpeed); v > 0)
                first += std::string(kDot) + Say(english, s->ch, s->en) + " " + Shown(s->kind, v) +
                         Say(english, s->unitCH, s->unitEN);
        out += "\n";
        Open(out, ink);
        out += first + "</color>";
        return;
    }
    std::string level = english ? "Level " : "等级 ";
    level += std::to_string(from) + kArrow + std::to_string(to);
    if (to == topLevel) level += english ? " · top" : " · 满级";
    // Beside the name when it fits there, so the numbers have the lines below.
    out += fits(std::string(LastLine(out)) + "  " + level) ? "  " : "\n";
    Open(out, ink);
    out += level + "</color>";
    for (const Stat& s : kStats) {
        const float a = s.read(now, attackSpeed), b = s.read(next, attackSpeed);
        if (a == b || !(b > 0)) continue;
        // Tenths, or hundredths where tenths would hide the change.
        std::string sa = a > 0 ? Shown(s.kind, a) : "0", sb = Shown(s.kind, b);
        if (sa == sb && s.kind == Kind::Decimal) {
            sa = a > 0 ? Shown(s.kind, a, 2) : "0";
            sb = Shown(s.kind, b, 2);
        }
        if (sa == sb) continue;
        items.push_back(Say(english, s.ch, s.en) + " " + sa + kArrow + sb + Say(english, s.unitCH, s.unitEN));
    }
    Items(out, items, ink, fits);
}

void OfferText::ElementLines(std::string& out, std::string_view typeName, TypeBonus before, TypeBonus after,
                             int32_t held, bool english, std::string_view ink) {
    std::vector<std::string> items;
    if (before.damage != after.damage)
        items.push_back(Say(english, "伤害 ", "damage ") + Percent(before.damage) + kArrow +
                        Percent(after.damage));
    if (before.speed != after.speed)
        items.push_back(Say(english, "速度 ", "speed ") + Percent(before.speed) + kArrow +
                        Percent(after.speed));
    for (const std::string& item : items) {
        out += "\n";
        Open(out, ink);
        out += item + "</color>";
    }
    out += "\n";
    if (held <= 0) {
        out += english ? "No " + std::string(typeName) + " yet: no effect"
                       : "本局没有" + std::string(typeName) + "，暂时无效";
        return;
    }
    out += english ? "Strengthens " + std::to_string(held) + (held == 1 ? " held breath" : " held breaths")
                   : "作用于本局的 " + std::to_string(held) + " 个" + std::string(typeName);
}

void OfferText::OverallLines(std::string& out, std::string_view typeName, TypeBonus before, TypeBonus after,
                             bool english, std::string_view ink) {
    const struct {
        const char *ch, *en;
        float a, b;
    } rows[] = {{"伤害", "damage", before.damage, after.damage},
                {"速度", "speed", before.speed, after.speed},
                {"范围", "range", before.range, after.range}};
    out += english ? "\nAll " + std::string(typeName) : "\n所有" + std::string(typeName);
    for (const auto& r : rows) {
        if (r.a == r.b) continue;
        out += "\n";
        Open(out, ink);
        out += Say(english, r.ch, r.en) + " " + Percent(r.a) + kArrow + Percent(r.b) + "</color>";
    }
}

OfferText::TypeBonus OfferText::BonusOf(const TempDataManager& tm, BreathType type) {
    const TempDataManager::BreathTypeRule* rule = TempDataManager::RuleFor(type);
    const float damage = rule && rule->breathDmg ? tm.BreathDmgBonus(type) : tm.BulletDmgBonus(type);
    return {damage, tm.BreathSpeedBonus(type), tm.BreathRangeBonus(type)};
}

std::string OfferText::InkOf(BreathType type) {
    const BreathFamily* f = FamilyOf(type);
    const engine::Color c = f ? f->colour : engine::Color{0.22f, 0.22f, 0.22f, 1};
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

namespace {

// The type's name as its library tab gives it, in the player's language.
std::string TypeName(BreathType type, bool english) {
    if (engine::ContentStore* store = engine::ContentStore::Current())
        for (const auto& t : store->LoadAll<BreathTypeDataSO>(BreathTypeDataSO::kFolder))
            if (t->thisBreathType == type)
                return english ? t->breathTypeName + " breaths" : t->breathTypeNameCH;
    return english ? "such breaths" : "此类呼吸";
}

// The run modifiers as they would be with `key` taken once more.
std::unique_ptr<TempDataManager> Preview(const TempDataManager& tm, std::string_view key) {
    std::unique_ptr<engine::Component> copy = tm.CloneComponent();
    auto* preview = static_cast<TempDataManager*>(copy.release());
    preview->InitRelicData(key);
    return std::unique_ptr<TempDataManager>(preview);
}

} // namespace

void OfferText::ForUpgrade(std::string& out, const UpgradeDataSO& record, const LineFits& fits) {
    const bool english = Preferences::Current().language == "en";
    const TempDataManager* tm = TempDataManager::instance.Get();
    const BreathController* bc = BreathController::instance.Get();
    const std::string ink = InkOf(record.thisBreathType);
    if (record.thisUpgradeType == UpgradeType::Element) {
        out = record.ShownName();
        if (!tm) return record.ShownDescInto(out);
        int32_t held = 0;
        if (bc)
            bc->ForEachActiveBreath([&](BreathBase* b) {
                if (b->upgradeDataSO && b->upgradeDataSO->thisBreathType == record.thisBreathType) ++held;
            });
        const std::unique_ptr<TempDataManager> after = Preview(*tm, record.name);
        ElementLines(out, TypeName(record.thisBreathType, english), BonusOf(*tm, record.thisBreathType),
                     BonusOf(*after, record.thisBreathType), held, english, ink);
        return;
    }
    const BreathBase* breath = bc ? bc->BreathOf(&record) : nullptr;
    if (!breath) return record.ShownDescInto(out);
    const int32_t from = breath->level;
    if (from <= 0)
        record.ShownDescInto(out);
    else
        out = record.ShownName();
    // Both levels under the modifiers as they stand: an element taken since the last refresh counts.
    const UpgradeManager* um = UpgradeManager::instance.Get();
    BreathLines(out, from, breath->NumbersAt(from), breath->NumbersAt(from + 1),
                tm ? tm->additionalAttackSpeed : 0, um ? um->upgradeMaxLevel : 8, english, ink, fits);
}

void OfferText::ForOverall(std::string& out, const BreathOverallUpgradeDataSO& record) {
    const bool english = Preferences::Current().language == "en";
    const TempDataManager* tm = TempDataManager::instance.Get();
    out = english ? record.upgradeName : record.upgradeNameCH;
    if (!tm) return record.ShownDescInto(out);
    const std::unique_ptr<TempDataManager> after = Preview(*tm, record.name);
    OverallLines(out, TypeName(record.thisBreathType, english), BonusOf(*tm, record.thisBreathType),
                 BonusOf(*after, record.thisBreathType), english, InkOf(record.thisBreathType));
}

} // namespace game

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

// One number a breath has, as its cell names it.
struct Stat {
    const char* ch;
    const char* en;
    const char* unitCH;
    const char* unitEN;
    std::string (*read)(const BreathBase::Numbers&, float attackSpeed);
};

std::string Whole(int32_t v) {
    return std::to_string(v);
}

// The time between shots: the timer fills at speed x (1 + attack speed) per second.
std::string Interval(const BreathBase::Numbers& n, float attackSpeed) {
    const float rate = n.speed * (1 + attackSpeed);
    if (!(rate > 0)) return "";
    // Tenths of a second from one second on (9.5, 1.7), hundredths below it (0.91).
    const float seconds = 1 / rate;
    return seconds >= 1 ? OfferText::Number(std::round(seconds * 10) / 10) : OfferText::Number(seconds);
}

std::string Positive(float v) {
    return v > 0 ? OfferText::Number(v) : "";
}

const Stat kStats[] = {
    {"伤害", "damage", "", "", [](const BreathBase::Numbers& n, float) { return Whole(n.dmg); }},
    {"间隔", "every", "秒", " s", &Interval},
    {"范围", "range", "", "", [](const BreathBase::Numbers& n, float) { return Positive(n.radius); }},
    {"宽", "width", "", "", [](const BreathBase::Numbers& n, float) { return Positive(n.width); }},
    {"长", "length", "", "", [](const BreathBase::Numbers& n, float) { return Positive(n.length); }},
    {"环宽", "ring", "", "", [](const BreathBase::Numbers& n, float) { return Positive(n.ringWidth); }},
    {"次数", "hits", "", "",
     [](const BreathBase::Numbers& n, float) { return n.workTime > 1 ? Whole(n.workTime) : ""; }},
    {"目标", "targets", "", "",
     [](const BreathBase::Numbers& n, float) { return n.targetCount > 0 ? Whole(n.targetCount) : ""; }},
};

void Open(std::string& out, std::string_view ink) {
    out += "<color=";
    out += ink;
    out += ">";
}

// Appends items two to a line, each line in the ink.
void Items(std::string& out, const std::vector<std::string>& items, std::string_view ink) {
    for (size_t i = 0; i < items.size(); i += 2) {
        out += "\n";
        Open(out, ink);
        out += items[i];
        if (i + 1 < items.size()) {
            out += kDot;
            out += items[i + 1];
        }
        out += "</color>";
    }
}

std::string Say(bool english, const char* ch, const char* en) {
    return english ? en : ch;
}

} // namespace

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
                            bool english, std::string_view ink) {
    const int32_t to = from + 1;
    std::vector<std::string> items;
    if (from <= 0) {
        // A new breath: the level it starts at and what it hits for and how often.
        std::string first = english ? "Lv 1" : "1 级";
        for (const Stat* s : {&kStats[0], &kStats[1]})
            if (std::string v = s->read(next, attackSpeed); !v.empty())
                first += std::string(kDot) + Say(english, s->ch, s->en) + " " + v +
                         Say(english, s->unitCH, s->unitEN);
        out += "\n";
        Open(out, ink);
        out += first + "</color>";
        return;
    }
    std::string level = english ? "Level " : "等级 ";
    level += std::to_string(from) + kArrow + std::to_string(to);
    if (to == topLevel) level += english ? " · top" : " · 满级";
    out += "\n";
    Open(out, ink);
    out += level + "</color>";
    for (const Stat& s : kStats) {
        const std::string a = s.read(now, attackSpeed), b = s.read(next, attackSpeed);
        if (a == b || b.empty()) continue;
        items.push_back(Say(english, s.ch, s.en) + " " + (a.empty() ? "0" : a) + kArrow + b +
                        Say(english, s.unitCH, s.unitEN));
    }
    Items(out, items, ink);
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

void OfferText::ForUpgrade(std::string& out, const UpgradeDataSO& record) {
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
                tm ? tm->additionalAttackSpeed : 0, um ? um->upgradeMaxLevel : 8, english, ink);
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

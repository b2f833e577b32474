#pragma once
// What an offer gives, said in numbers: the text of a level-up cell (a breath's next level, an
// element's stack) and of an overall-upgrade cell, in Chinese or English.
//
// Two halves. The pure step turns numbers into the cell's lines and is tested without a scene:
//   OfferText::BreathLines(out, 2, now, next, 0.0f, 8, false, "#1f5c9e");
// The gathering asks the game for those numbers: a breath's own InitData() at the next level under
// the run's modifiers (BreathBase::NumbersAt), and a copy of the run modifiers with the pick taken
// once more (TempDataManager::InitRelicData(key)), so no number shown is written twice and a new
// family's offers say what they give without a line here.

#include "game/breath/BreathBase.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/UpgradeDataSO.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class TempDataManager;

class OfferText {
public:
    // Whether a line (colour tags and all) fits on one line of the cell. The cell measures with its
    // font; without one, Estimate() judges.
    using LineFits = std::function<bool(std::string_view line)>;
    static bool Estimate(std::string_view line);

    // A type's bonuses, as fractions (0.1 = +10 %): the damage, speed and range of its breaths.
    struct TypeBonus {
        float damage = 0, speed = 0, range = 0;
    };

    // Pure. Appends the lines of a breath's cell after its name: at `from` 0 (not learned yet) the
    // level it starts at and its first numbers, after the description; otherwise the level it goes
    // to (marked when it is `topLevel`) and each number that changes, now → next. The time between
    // shots counts the run's `attackSpeed` (additionalAttackSpeed), as the breath's timer does; `ink`
    // colours the numbers. The level goes beside the name when that line `fits`, and the numbers go
    // as many to a line as fit.
    static void BreathLines(std::string& out, int32_t from, const BreathBase::Numbers& now,
                            const BreathBase::Numbers& next, float attackSpeed, int32_t topLevel,
                            bool english, std::string_view ink, const LineFits& fits = Estimate);
    // Pure. An element's lines: its type's damage and speed bonus before → after, then how many of
    // the run's breaths it strengthens, or plainly that the run holds none of its type.
    static void ElementLines(std::string& out, std::string_view typeName, TypeBonus before, TypeBonus after,
                             int32_t held, bool english, std::string_view ink);
    // Pure. An overall upgrade's lines: each of its type's bonuses that the pick changes, before → after.
    static void OverallLines(std::string& out, std::string_view typeName, TypeBonus before, TypeBonus after,
                             bool english, std::string_view ink);

    // The whole text of a level-up cell for `record` in the run as it stands; the record's own name
    // and description when the run's managers are missing.
    static void ForUpgrade(std::string& out, const UpgradeDataSO& record, const LineFits& fits = Estimate);
    // The whole text of an overall-upgrade cell.
    static void ForOverall(std::string& out, const BreathOverallUpgradeDataSO& record);

    // The run modifiers' bonuses of a type (the damage its bullets or its breaths take, whichever the
    // type has, its speed and its range).
    static TypeBonus BonusOf(const TempDataManager& tm, BreathType type);
    // "#rrggbb" of the type's family ink; a dark neutral for a type without a family.
    static std::string InkOf(BreathType type);

    // "2.5", "1.05", "3": at most two decimals, no trailing zeros. "+10%", "+12.5%".
    static std::string Number(float value);
    static std::string Percent(float fraction);
};

} // namespace game

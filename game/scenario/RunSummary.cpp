/*
 * Builds a one-line text summary of a run from the live managers and can hold on to it after the
 * battle scene is gone. RememberRunSummary() has to be called while the "game" scene and its
 * GameManager still exist; RunSummaryLine() then returns the stored line outside the battle, as
 * long as the world is the same one. In every other case the line is built afresh by LiveLine(),
 * where a missing manager counts as zero or as an empty list.
 */
#include "game/scenario/RunSummary.h"

#include "engine/World.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/PlayerLevelController.h"

#include <cstdio>
#include <string>
#include <vector>

namespace game {

namespace {

struct Held {
    std::string key;
    int32_t count;
};

// "{water 1:3, lightning 2:1}": keys with their counts, in the order they were first taken.
std::string List(const std::vector<Held>& held) {
    std::string out = "{";
    for (const Held& h : held)
        out += (out.size() > 1 ? ", " : "") + h.key + ":" + std::to_string(h.count);
    return out + "}";
}

// The last run that left the battle scene, in the world it was played in.
struct Remembered {
    // The world's serial ties the line to its world, so a later world does not show an earlier
    // one's run.
    uint64_t world = 0;
    std::string line;
};
Remembered remembered;

// Declared here because the functions below call it before its definition; both unnamed namespace
// blocks are the same namespace within this file.
std::string LiveLine();

} // namespace

std::string RunSummaryLine() {
    const engine::World* world = engine::World::CurrentOrNull();
    const bool inRun = world && world->SceneName() == "game" && GameManager::instance.Get();
    if (!inRun && world && remembered.world == world->Serial() && !remembered.line.empty())
        return remembered.line;
    return LiveLine();
}

void RememberRunSummary() {
    const engine::World* world = engine::World::CurrentOrNull();
    // Outside a battle this returns without touching the line remembered earlier.
    if (!world || world->SceneName() != "game" || !GameManager::instance.Get()) return;
    remembered = {world->Serial(), LiveLine()};
}

namespace {

std::string LiveLine() {
    const GameManager* gm = GameManager::instance.Get();
    const TempDataManager* tm = TempDataManager::instance.Get();
    const PlayerLevelController* plc = PlayerLevelController::instance.Get();
    const MoneyManager* mm = MoneyManager::instance.Get();
    // Stays "Idle" for every state but Win and Lose, and without a GameManager.
    const char* state = "Idle";
    if (gm && gm->thisGameState == GameManager::GameState::Win) state = "Win";
    if (gm && gm->thisGameState == GameManager::GameState::Lose) state = "Lose";
    // Only the fixed fields go through this buffer; the two lists can be of any length and are
    // appended as strings at the end.
    char line[160];
    std::snprintf(line, sizeof line, "run: time=%.2f kills=%d level=%d feathers=%d state=%s",
                  gm ? static_cast<double>(gm->gameTimer) : 0.0, tm ? tm->killMonsterCount : 0,
                  plc ? plc->level : 0, mm ? mm->featherCount : 0, state);
    // For breaths the number after the key is the upgrade level, for relics the count held.
    std::vector<Held> breaths, relics;
    if (const UpgradeManager* um = UpgradeManager::instance.Get())
        for (const UpgradeSingle& e : um->upgradeSingleList)
            breaths.push_back({e.upgradeString, e.upgradeLevel});
    if (const RelicManager* rm = RelicManager::instance.Get())
        for (const RelicWithCount& e : rm->relicWithCountList) {
            // An entry with both records set gives two items, and one with neither gives none.
            if (e.relicDataSO) relics.push_back({e.relicDataSO->name, e.count});
            if (e.elementUpgradeDataSO) relics.push_back({e.elementUpgradeDataSO->name, e.count});
        }
    // Overall breath upgrades are listed under relics too, after the relic entries; equal keys are
    // not merged.
    if (const BreathOverallUpgradeManager* om = BreathOverallUpgradeManager::instance.Get())
        for (const BreathOverallUpgradeWithCount& e : om->breathOverallUpgradeWithCountList)
            if (e.breathOverallUpgradeDataSO) relics.push_back({e.breathOverallUpgradeDataSO->name, e.count});
    return std::string(line) + " breaths=" + List(breaths) + " relics=" + List(relics);
}

} // namespace

} // namespace game

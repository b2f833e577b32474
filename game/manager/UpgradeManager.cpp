/*
 * Keeps a list of breath keys with their levels and answers lookups by key. Awake publishes the
 * instance and lays the command-line levels over the scene's list; after that AddUpgrade raises
 * levels one pick at a time and has the modifiers and breaths follow. A pick that lands exactly on
 * the top level stores the entry's index and starts a coroutine, which waits briefly before
 * handing the key to GameManager. ParsePreset only turns text into the pairs that Preset takes and
 * does not touch the register.
 */
#include "game/manager/UpgradeManager.h"

#include "engine/ContentStore.h"
#include "engine/LaunchOptions.h"
#include "game/breath/BreathController.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/GameManager.h"
#include "game/manager/TempDataManager.h"

#include <charconv>

namespace game {

GAME_REGISTER_COMPONENT(UpgradeManager);

engine::Ref<UpgradeManager> UpgradeManager::instance;

void UpgradeSingle::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeString", upgradeString);
    v.Field("upgradeLevel", upgradeLevel);
}

void UpgradeManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeSingleList", upgradeSingleList);
    v.Field("upgradeMaxLevel", upgradeMaxLevel);
}

void UpgradeManager::Awake() {
    instance = this;
    // The command line's levels join whatever the scene presets.
    Preset(engine::LaunchOptions::Current().breathLevels);
}

const UpgradeSingle* UpgradeManager::currentReachedMaxLevelUpgradeSingle() const {
    // An index survives the reallocation a push_back can cause, where a stored pointer would
    // dangle. The returned pointer has that same short life, so it must not be kept across
    // AddUpgrade or Preset.
    if (currentReachedMaxLevelIndex_ < 0 || currentReachedMaxLevelIndex_ >= std::ssize(upgradeSingleList))
        return nullptr;
    return &upgradeSingleList[currentReachedMaxLevelIndex_];
}

void UpgradeManager::AddUpgrade(const std::string& key) {
    bool found = false;
    // The scan goes on after a match: if the list holds a key twice, both entries rise, while
    // GetUpgradeLevel reports the first.
    for (size_t i = 0; i < upgradeSingleList.size(); ++i) {
        UpgradeSingle& entry = upgradeSingleList[i];
        if (entry.upgradeString != key) continue;
        found = true;
        // The ceiling a preset may start from holds in play too (the level shows in two digits).
        if (entry.upgradeLevel >= kLevelCeiling) continue;
        // Equality makes this fire on one step of the climb: with the default of 8, the pick from
        // 7 to 8 starts the sequence and the one from 8 to 9 does not.
        if (++entry.upgradeLevel == upgradeMaxLevel) {
            currentReachedMaxLevelIndex_ = static_cast<int32_t>(i);
            ReachedMaxLevel();
        }
    }
    if (!found) upgradeSingleList.push_back({key, 1});
    // Runs after the level has changed, and modifiers before breaths, so the refresh works from
    // the new values.
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->InitRelicData();
    if (BreathController* bc = BreathController::instance.Get()) bc->RefreshAllBreath();
}

int32_t UpgradeManager::GetUpgradeLevel(std::string_view key) const {
    for (const UpgradeSingle& entry : upgradeSingleList)
        if (entry.upgradeString == key) return entry.upgradeLevel;
    return 0;
}

void UpgradeManager::ReachedMaxLevel() {
    StartCoroutine(ReachedMaxLevelUpgradeIE());
}

engine::Co UpgradeManager::ReachedMaxLevelUpgradeIE() {
    // The breath is taken now: another may reach the top level before the offer opens.
    const UpgradeSingle* reached = currentReachedMaxLevelUpgradeSingle();
    // A copy, because the pointer into the list could dangle by the end of the wait if a pick adds
    // an entry.
    const std::string key = reached ? reached->upgradeString : std::string();
    // Real time: the choice panel has closed and the game runs again meanwhile.
    co_await engine::WaitRealSeconds(0.25f);
    // The run's choice queue opens the offer and pauses the game (or queues it behind another panel).
    if (GameManager* gm = GameManager::instance.Get()) gm->GetBreathOverallUpgrade(key);
}

// Levels are replaced, not added to, and reaching upgradeMaxLevel this way does not start the
// top-level sequence.
void UpgradeManager::Preset(const std::vector<std::pair<std::string, int32_t>>& levels) {
    for (const auto& [key, level] : levels) {
        bool found = false;
        for (UpgradeSingle& entry : upgradeSingleList)
            if (entry.upgradeString == key) {
                entry.upgradeLevel = level;
                found = true;
            }
        if (!found) upgradeSingleList.push_back({key, level});
    }
}

// Returns an empty string on success, otherwise a message for the first problem met. After an
// error `out` may still hold the items before the bad one.
std::string UpgradeManager::ParsePreset(std::string_view text, engine::ContentStore& store,
                                        std::vector<std::pair<std::string, int32_t>>& out) {
    out.clear();
    auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        return s;
    };
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        // Splitting at the last '=' leaves any earlier one in the key: 'a=b=3' gives key 'a=b' and
        // level 3.
        const size_t eq = item.rfind('=');
        if (eq == std::string_view::npos)
            return "'" + std::string(item) + "' needs a level, as in 'water 1=3'";
        const std::string key(trim(item.substr(0, eq)));
        const std::string_view levelText = trim(item.substr(eq + 1));
        int32_t level = 0;
        const char* end = levelText.data() + levelText.size();
        auto [ptr, ec] = std::from_chars(levelText.data(), end, level);
        // ptr != end rejects trailing characters as in '3x', ec catches a value too large for
        // int32_t, and 0 or 100 fail the range.
        if (levelText.empty() || ec != std::errc() || ptr != end || level < 1 || level > kLevelCeiling)
            return "the level of '" + key + "' must be a whole number from 1 to " +
                   std::to_string(kLevelCeiling) + ", not '" + std::string(levelText) + "'";
        auto record = store.Load<UpgradeDataSO>(std::string(UpgradeDataSO::kFolder) + "/" + key);
        // Keys are matched exactly, as the register does, though the store ignores letter case.
        if (!record || record->name != key || record->thisUpgradeType != UpgradeType::Breath)
            return "'" + key + "' is not the key of a breath";
        for (const auto& [given, first] : out)
            if (given == key)
                return "'" + key + "' is given twice (" + std::to_string(first) + " and " +
                       std::to_string(level) + "); give each breath once";
        out.emplace_back(key, level);
    }
    if (out.empty()) return "no breath levels given, as in 'water 1=3,water 8=2'";
    return {};
}

} // namespace game

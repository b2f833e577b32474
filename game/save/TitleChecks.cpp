/*
 * Repairs the current save so that a run can start from it. ChooseRun is a plain decision over
 * lists of keys and touches neither save nor store; SettleRunChoice feeds it the store's record
 * names, writes the answer into the game file and saves if something changed. The other two checks
 * work on the same game file: one turns finished training into pending breath results, the other
 * gives back starting breaths, and both take the unlocked breath list as the test of what is
 * missing. A character on the training list is not playable for ChooseRun, so training has to be
 * settled first for that character to be chosen.
 */
#include "game/save/TitleChecks.h"

#include "engine/ContentStore.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/DebugManager.h"
#include "game/save/GameFileManager.h"

#include <algorithm>

namespace game {

namespace {

// One half of ChooseRun: `unlocked` is set when the answer is not on the unlock list.
std::string ChooseOne(const std::string& current, const std::vector<std::string>& unlockedList,
                      const std::vector<std::string>& training, const std::vector<std::string>& records,
                      bool everythingUnlocked, bool& unlocked) {
    // A key left over from removed content fails the records test, so it can be neither kept nor
    // picked.
    auto playable = [&](const std::string& key) {
        return Contains(records, key) && !Contains(training, key);
    };
    unlocked = false;
    // everythingUnlocked only lets the current selection stand without being on the list; the
    // fallback below still walks the unlocked keys first. With unlocked {A, B}, A in training and
    // A selected, A fails here and the loop returns B.
    if (playable(current) && (everythingUnlocked || Contains(unlockedList, current))) return current;
    for (const std::string& key : unlockedList)
        if (playable(key)) return key;
    // Unlocked records that all train leave nothing to play; only a list that names no record at
    // all (removed content, a damaged save) gets the fresh save's first record back.
    for (const std::string& key : unlockedList)
        if (Contains(records, key)) return {};
    // With unlocked {X} and records {A, B}, X names no record, so A comes back with unlocked set
    // and the caller has to add it to the list.
    for (const std::string& key : records)
        if (playable(key)) {
            unlocked = true;
            return key;
        }
    // Reached when there are no records, or when all of them are in training.
    return {};
}

template <class T>
std::vector<std::string> RecordKeys(engine::ContentStore& store) {
    // The keys keep the order LoadAll gives, which decides the record ChooseOne falls back to.
    std::vector<std::string> keys;
    for (const auto& record : store.LoadAll<T>(T::kFolder))
        keys.push_back(record->name);
    return keys;
}
} // namespace

RunChoice TitleChecks::ChooseRun(const GameFile& file, const std::vector<std::string>& characters,
                                 const std::vector<std::string>& levels, bool everythingUnlocked) {
    RunChoice choice;
    choice.character =
        ChooseOne(file.currentCharacter, file.unlockedCharacterList, file.trainingCharacterList, characters,
                  everythingUnlocked, choice.unlockedCharacter);
    // Levels do not train, so the empty list leaves the records test alone to decide.
    choice.level = ChooseOne(file.currentLevel, file.unlockedLevelList, {}, levels, everythingUnlocked,
                             choice.unlockedLevel);
    return choice;
}

bool TitleChecks::SettleRunChoice(GameFileManager& save, engine::ContentStore& store) {
    GameFile& f = save.currentGameFile;
    const RunChoice choice = ChooseRun(f, RecordKeys<CharacterDataSO>(store), RecordKeys<LevelDataSO>(store),
                                       DebugManager::On(&DebugManager::allUnlocked));
    bool changed = false;
    auto apply = [&](std::string& current, std::vector<std::string>& unlockedList, const std::string& key,
                     bool unlock) {
        if (key.empty()) return; // nothing playable: the selection stays for the player to see
        // This cannot add a duplicate: unlock is set only when no key on the list names a record,
        // and key does name one.
        if (unlock) unlockedList.push_back(key);
        changed = changed || unlock || current != key;
        current = key;
    };
    apply(f.currentCharacter, f.unlockedCharacterList, choice.character, choice.unlockedCharacter);
    apply(f.currentLevel, f.unlockedLevelList, choice.level, choice.unlockedLevel);
    if (changed) save.SaveGameFile();
    return choice.Playable();
}

void TitleChecks::CheckTrainingResult(GameFileManager& save, engine::ContentStore& store) {
    for (const auto& character : store.LoadAll<CharacterDataSO>(CharacterDataSO::kFolder)) {
        if (!Contains(save.currentGameFile.trainingCharacterList, character->name)) continue;
        // The break limits a character to one result: with training breaths {a, b, c} and a
        // already unlocked, b is added and c is left. A character with nothing missing adds no
        // result.
        for (const std::string& breath : character->trainingUnlockBreathList)
            if (!Contains(save.currentGameFile.unlockedBreathList, breath)) {
                save.AddTrainingResultString(breath);
                break;
            }
    }
    // Cleared after the loop, which still reads it for each character; left filled, the same
    // training would pay out again at the next check.
    save.currentGameFile.trainingCharacterList = {};
    save.SaveGameFile();
}

void TitleChecks::CheckLostBreath(GameFileManager& save, engine::ContentStore& store) {
    // A copy: the walk must not see the list change under it.
    const std::vector<std::string> characters = save.currentGameFile.unlockedCharacterList;
    for (const std::string& key : characters) {
        // A key whose record does not load is skipped and stays on the unlocked list.
        auto character = store.Load<CharacterDataSO>(std::string(CharacterDataSO::kFolder) + "/" + key);
        if (!character) continue;
        for (const std::string& breath : character->baseUnlockBreathList)
            if (!Contains(save.currentGameFile.unlockedBreathList, breath)) save.UnlockNewBreath(breath);
    }
}

} // namespace game

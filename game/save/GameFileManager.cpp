/*
 * Keeps the player's progress in one in-memory record and writes the whole of it to the preference
 * store after every change. At start-up the stored text is read through the store's recovery,
 * which can fall back to a backup, and a damaged record leaves a notice for the player. The change
 * methods edit a list or a count and then call the save, so memory and store part only while
 * writes fail or no store exists. Notices about recovery and failed writes gather here until the
 * save-problem panel takes them.
 */
#include "game/save/GameFileManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "game/save/Preferences.h"
#include "game/ui/SaveProblemPanel.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(GameFileManager);

engine::Ref<GameFileManager> GameFileManager::instance;

namespace {

// Erases the earliest match only, so a name listed twice stays once. The result tells the caller
// whether anything changed and a save is needed.
bool RemoveFirst(std::vector<std::string>& list, const std::string& key) {
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// What of the damaged text was kept beside the record, for the title's line about a recovery.
enum class KeptAside { Nothing, Save, Backup };

// The folder and the reason, on lines of their own, for the save-problem panel.
std::string WhereAndWhy(const std::string& reason) {
    // Each line brings its own leading newline, so the result can be appended straight to a
    // sentence, and is empty when there is neither a store nor a reason.
    std::string text;
    if (const engine::PrefStore* prefs = engine::PrefStore::Current())
        text += "\n" + Preferences::Text("文件夹：", "Folder: ") + prefs->Folder().string();
    if (!reason.empty()) text += "\n" + Preferences::Text("原因：", "Reason: ") + reason;
    return text;
}

// The notice about a recovery, in the player's language.
std::string RecoveryLine(const char* chinese, const char* english, KeptAside kept,
                         const std::string& reason) {
    std::string line = Preferences::Text(chinese, english);
    if (kept == KeptAside::Save)
        line += Preferences::Text("（损坏的存档已另存）", " (the damaged save was kept aside)");
    if (kept == KeptAside::Backup)
        line += Preferences::Text("（损坏的备份已另存）", " (the damaged backup was kept aside)");
    return line + WhereAndWhy(reason);
}

// Kept outside the class because a later manager loads again and would otherwise repeat the
// notice.
bool toldNoStore = false; // the in-memory notice is given once per process

} // namespace

GameFileManager* GameFileManager::Live() {
    // Handles never resolve across worlds or to a destroyed object, so the handle alone decides.
    return instance.Get();
}

// A second manager leaves before it touches the handle or reads the store, so the live one's
// record stays the only one in use.
void GameFileManager::Awake() {
    if (GameFileManager* live = Live(); live && live != this) {
        engine::World::Current().Destroy(gameObject());
        return;
    }
    instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
    LoadGameFile();
}

// The handle is cleared only by the manager it points to; a surplus one being destroyed must not
// cut off the live one.
void GameFileManager::OnDestroy() {
    if (Live() == this) instance = nullptr;
}

void GameFileManager::LoadGameFile() {
    engine::PrefStore* prefs = engine::PrefStore::Current();
    // Defaults go in first, so every path below that reads nothing ends with a new record.
    currentGameFile = GameFile{};
    if (!prefs) {
        if (!toldNoStore) engine::LogNotice("no preference store: progress is kept in memory only");
        toldNoStore = true;
        return;
    }
    std::optional<GameFile> read;
    std::string repairs;
    using Recovery = engine::PrefStore::Recovery;
    // The reader answers with an empty string to accept a text and with a reason to refuse it. It
    // may run for the main text and then for the backup, so `read` and `repairs` are set afresh
    // each time and describe the last text tried.
    const Recovery found = prefs->Recover(kPrefKey, [&read, &repairs](const std::string& text) {
        std::string error;
        repairs.clear();
        read = GameFile::FromJsonText(text, error, &repairs);
        // A refusal without a reason still needs some words here, since an empty answer would
        // count as acceptance.
        return read ? std::string() : error.empty() ? std::string("cannot be read") : error;
    });
    if (found.from == Recovery::From::Main || found.from == Recovery::From::Backup) {
        currentGameFile = *read;
        // The corrected counts are not written for this reason alone; with an undamaged record
        // they reach the store at the next save.
        if (!repairs.empty()) engine::LogError("the save record had negative counts, read as 0: " + repairs);
    }
    if (!found.Damaged()) return;
    // A blank main text holds nothing worth setting aside, so these notices can speak only of a
    // kept backup.
    if (found.mainBlank) {
        if (found.from == Recovery::From::Backup) {
            engine::LogError("the save record was empty; continuing from its backup");
            recoveryNotice =
                RecoveryLine("存档是空的：已从备份恢复", "The save was empty: restored from its backup",
                             KeptAside::Nothing, "");
            SaveGameFile();
        } else {
            engine::LogError("the save record was empty and its backup is damaged (" + found.backupError +
                             "; " + Recovery::KeptText(found.backupAside) + "); starting a new record");
            recoveryNotice =
                RecoveryLine("存档是空的且备份已损坏：已重新开始",
                             "The save was empty and its backup damaged: a new start",
                             found.backupAside ? KeptAside::Backup : KeptAside::Nothing, found.backupError);
        }
        return;
    }
    // Damaged: the text is kept beside the record so that nothing is lost.
    std::string where = Recovery::KeptText(found.mainAside);
    // Without a kept copy the player's notice leaves the remark about one out.
    const KeptAside aside = found.mainAside ? KeptAside::Save : KeptAside::Nothing;
    if (found.from == Recovery::From::Backup) {
        engine::LogError("the save record is damaged (" + found.mainError + "; " + where +
                         "); continuing from its backup");
        recoveryNotice =
            RecoveryLine("存档已损坏：已从备份恢复", "The save was damaged: restored from its backup", aside,
                         found.mainError);
    } else {
        if (found.backupAside) where += "; its backup kept as " + found.backupAside->string();
        engine::LogError("the save record is damaged (" + found.mainError + "; " + where +
                         ") and has no readable backup; starting a new record");
        recoveryNotice = RecoveryLine("存档已损坏且无可读备份：已重新开始",
                                      "The save was damaged and no backup could be read: a new start", aside,
                                      found.mainError);
    }
    // Write the record we continue with, so the damaged text is not read again at every start.
    SaveGameFile();
}

void GameFileManager::SaveGameFile() {
    // Counted before the store is tried, so a save without a store or with a failed write counts
    // too.
    ++saveCount;
    engine::PrefStore* prefs = engine::PrefStore::Current();
    if (!prefs) return;
    // A stored text that did not read is left out of the backup by the store's rule.
    if (prefs->SetString(kPrefKey, currentGameFile.ToJsonText())) {
        writeProblem.clear(); // the whole record went in: nothing of the failed writes is lost
        return;
    }
    // The record stays whole in memory and every later change writes all of it again, so progress
    // waits for the folder rather than being lost. The player is told once per spell of failures.
    if (writeProblem.empty()) noticePending = true;
    // Set only after the emptiness test above, which tells the first failure from later ones:
    // three failed saves in a row raise one notice, while the text follows the latest reason.
    writeProblem = Preferences::Text("存档无法写入，进度暂存在游戏中，下次保存时会再试。",
                                     "The save cannot be written. Progress is kept in the game and the "
                                     "next save tries again.") +
                   WhereAndWhy(prefs->LastWriteError());
}

// The recovery comes first, then a blank line and the write problem. `writeProblem` itself stays,
// because its being non-empty stops the next failure of the same spell from raising another
// notice.
std::string GameFileManager::TakeNotice() {
    std::string text = recoveryNotice;
    if (!writeProblem.empty()) text += (text.empty() ? "" : "\n\n") + writeProblem;
    recoveryNotice.clear();
    noticePending = false;
    return text;
}

// The conditions hold until TakeNotice clears them, so the panel is asked again each frame while a
// notice waits.
void GameFileManager::Update() {
    if (noticePending || !recoveryNotice.empty() || SaveProblemPanel::AnyPosted())
        SaveProblemPanel::ShowNotice(*this);
}

// A known name costs no write. A new one is saved first and then put on the reminder list, which
// saves again unless it is listed there already.
void GameFileManager::UnlockNewCharacter(const std::string& _characterName) {
    if (Contains(currentGameFile.unlockedCharacterList, _characterName)) return;
    currentGameFile.unlockedCharacterList.push_back(_characterName);
    SaveGameFile();
    AddRemindStuff(_characterName);
}

void GameFileManager::UnlockNewLevel(const std::string& _levelName) {
    if (Contains(currentGameFile.unlockedLevelList, _levelName)) return;
    currentGameFile.unlockedLevelList.push_back(_levelName);
    SaveGameFile();
    AddRemindStuff(_levelName);
}

// Characters and levels share this one list, so a key is held once whichever of them added it.
void GameFileManager::AddRemindStuff(const std::string& _string) {
    if (Contains(currentGameFile.remindStuffList, _string)) return;
    currentGameFile.remindStuffList.push_back(_string);
    SaveGameFile();
}

void GameFileManager::CheckRemindStuff(const std::string& _string) {
    if (RemoveFirst(currentGameFile.remindStuffList, _string)) SaveGameFile();
}

// The first purchase adds the branch at level 1 and the second makes it 2. The loop has no early
// exit, so entries sharing a name would rise together.
void GameFileManager::UpgradeTree(const std::string& _string) {
    bool matched = false;
    for (UpgradeTreeBranch& b : currentGameFile.upgradeTreeBranchList)
        if (b.upgradeTreeName == _string) {
            // Stops at the largest value instead of wrapping to a negative level.
            b.level = engine::SaturatingAdd(b.level, 1);
            matched = true;
        }
    if (!matched) currentGameFile.upgradeTreeBranchList.push_back({_string, 1});
    SaveGameFile();
}

int GameFileManager::GetUpgradeTreeBranchLevel(std::string_view _string) const {
    for (const UpgradeTreeBranch& b : currentGameFile.upgradeTreeBranchList)
        if (b.upgradeTreeName == _string) return b.level;
    // Branches enter the list at level 1, so 0 stands for one not bought yet.
    return 0;
}

// Adds to the total, where UpdateFeatherCount replaces it: from 10 feathers, 5 gives 15 here and 5
// there.
void GameFileManager::SaveFeather(int count) {
    currentGameFile.featherCount = engine::SaturatingAdd(currentGameFile.featherCount, count);
    SaveGameFile();
}

void GameFileManager::UpdateFeatherCount(int count) {
    currentGameFile.featherCount = count;
    SaveGameFile();
}

void GameFileManager::NewRound() {
    currentGameFile.roundIndex = engine::SaturatingAdd(currentGameFile.roundIndex, 1);
    SaveGameFile();
}

// The name must be in the training list before the check runs, or the selection could stay on a
// character who has just begun training.
void GameFileManager::AddTrainingCharacter(const std::string& _characterName) {
    currentGameFile.trainingCharacterList.push_back(_characterName);
    SaveGameFile();
    CheckTrainingCharacterAndCurrentSelectedCharacter();
}

// Moves the selection off a character in training to the first unlocked one who is free. With A, B
// and C unlocked, A and B in training and A selected, it picks C. It saves even when the selection
// stands.
void GameFileManager::CheckTrainingCharacterAndCurrentSelectedCharacter() {
    GameFile& f = currentGameFile;
    if (Contains(f.trainingCharacterList, f.currentCharacter)) {
        // Cleared before the search, so the selection ends up empty when nobody is free.
        f.currentCharacter.clear();
        for (const std::string& key : f.unlockedCharacterList)
            if (!Contains(f.trainingCharacterList, key)) {
                f.currentCharacter = key;
                break;
            }
    }
    SaveGameFile();
}

// Unlike a new character or level, a new breath leaves no reminder.
void GameFileManager::UnlockNewBreath(const std::string& _string) {
    if (Contains(currentGameFile.unlockedBreathList, _string)) return;
    currentGameFile.unlockedBreathList.push_back(_string);
    SaveGameFile();
}

// Moves a result from the waiting list to the unlocked breaths in one save. The breath is added
// even if it was not waiting.
void GameFileManager::CheckTrainingResult(const std::string& _string) {
    RemoveFirst(currentGameFile.trainingResultList, _string);
    // No duplicate check: confirming a known starting breath adds it again, as the announcements do.
    currentGameFile.unlockedBreathList.push_back(_string);
    SaveGameFile();
}

// A result waits here, listed once, until CheckTrainingResult confirms it.
void GameFileManager::AddTrainingResultString(const std::string& _string) {
    if (Contains(currentGameFile.trainingResultList, _string)) return;
    currentGameFile.trainingResultList.push_back(_string);
    SaveGameFile();
}

void GameFileManager::PickedRelic(const std::string& _string) {
    if (Contains(currentGameFile.pickedRelicList, _string)) return;
    currentGameFile.pickedRelicList.push_back(_string);
    SaveGameFile();
}

} // namespace game

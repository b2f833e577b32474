#include "game/save/GameFileManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "game/save/Preferences.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(GameFileManager);

engine::Ref<GameFileManager> GameFileManager::instance;

namespace {

bool RemoveFirst(std::vector<std::string>& list, const std::string& key) {
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// What of the damaged text was kept beside the record, for the title's line about a recovery.
enum class KeptAside { Nothing, Save, Backup };

// The title's line about a recovery, in the player's language.
std::string RecoveryLine(const char* chinese, const char* english, KeptAside kept) {
    std::string line = Preferences::Text(chinese, english);
    if (kept == KeptAside::Save)
        line += Preferences::Text("（损坏的存档已另存）", " (the damaged save was kept aside)");
    if (kept == KeptAside::Backup)
        line += Preferences::Text("（损坏的备份已另存）", " (the damaged backup was kept aside)");
    return line;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

bool toldNoStore = false; // the in-memory notice is given once per process

} // namespace

GameFileManager* GameFileManager::Live() {
    // Handles never resolve across worlds or to a destroyed object, so the handle alone decides.
    return instance.Get();
}

void GameFileManager::Awake() {
    if (GameFileManager* live = Live(); live && live != this) {
        engine::World::Current().Destroy(gameObject());
        return;
    }
    instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
    LoadGameFile();
}

void GameFileManager::OnDestroy() {
    if (Live() == this) instance = nullptr;
}

std::optional<GameFile> GameFileManager::Parse(const std::optional<std::string>& text, std::string& error) {
    if (!text) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::string repairs;
    std::optional<GameFile> f = GameFile::FromJsonText(*text, error, &repairs);
    if (f && !repairs.empty()) engine::LogError("the save record had negative counts, read as 0: " + repairs);
    return f;
}

void GameFileManager::LoadGameFile() {
    engine::PrefStore* prefs = engine::PrefStore::Current();
    currentGameFile = GameFile{};
    if (!prefs) {
        if (!toldNoStore) engine::LogNotice("no preference store: progress is kept in memory only");
        toldNoStore = true;
        return;
    }
    std::optional<std::string> text = prefs->GetString(kPrefKey);
    std::optional<std::string> backup = prefs->GetBackup(kPrefKey);
    storedTextReadable_ = false; // until it reads
    if (!text || IsBlank(*text)) {
        // A fresh start. Our writes never store an empty text, so an empty one beside a good
        // backup means a write went wrong outside the game: take the backup rather than lose it.
        std::string backupError;
        if (text && backup) {
            if (auto fromBackup = Parse(backup, backupError)) {
                currentGameFile = *fromBackup;
                engine::LogError("the save record was empty; continuing from its backup");
                recoveryNotice =
                    RecoveryLine("存档是空的：已从备份恢复", "The save was empty: restored from its backup",
                                 KeptAside::Nothing);
                SaveGameFile();
            } else if (!IsBlank(*backup)) {
                // The first write would replace the damaged backup with the empty text.
                auto aside = prefs->KeepAside(kPrefKey, *backup);
                engine::LogError("the save record was empty and its backup is damaged (" + backupError +
                                 "; " + (aside ? "kept as " + aside->string() : "could not be kept aside") +
                                 "); starting a new record");
                recoveryNotice = RecoveryLine("存档是空的且备份已损坏：已重新开始",
                                              "The save was empty and its backup damaged: a new start",
                                              aside ? KeptAside::Backup : KeptAside::Nothing);
            }
        }
        return;
    }
    std::string error;
    if (auto parsed = Parse(text, error)) {
        currentGameFile = *parsed;
        storedTextReadable_ = true;
        return;
    }
    // Damaged: keep the text beside the record so that nothing is lost, then recover what we can.
    auto aside = prefs->KeepAside(kPrefKey, *text);
    std::string where = aside ? "kept as " + aside->string() : "could not be kept aside";
    std::string backupError;
    if (auto fromBackup = Parse(backup, backupError)) {
        currentGameFile = *fromBackup;
        engine::LogError("the save record is damaged (" + error + "; " + where +
                         "); continuing from its backup");
        recoveryNotice =
            RecoveryLine("存档已损坏：已从备份恢复", "The save was damaged: restored from its backup",
                         aside ? KeptAside::Save : KeptAside::Nothing);
    } else {
        // The write below replaces the backup too: keep a damaged one as well, it may hold more.
        if (backup && !IsBlank(*backup)) {
            auto backupAside = prefs->KeepAside(kPrefKey, *backup);
            where += backupAside ? "; its backup kept as " + backupAside->string() : "";
        }
        engine::LogError("the save record is damaged (" + error + "; " + where +
                         ") and has no readable backup; starting a new record");
        recoveryNotice = RecoveryLine("存档已损坏且无可读备份：已重新开始",
                                      "The save was damaged and no backup could be read: a new start",
                                      aside ? KeptAside::Save : KeptAside::Nothing);
    }
    // Write the record we continue with, so the damaged text is not read again at every start.
    SaveGameFile();
}

void GameFileManager::SaveGameFile() {
    ++saveCount;
    engine::PrefStore* prefs = engine::PrefStore::Current();
    if (!prefs) return;
    using Replaced = engine::PrefStore::Replaced;
    if (prefs->SetString(kPrefKey, currentGameFile.ToJsonText(),
                         storedTextReadable_ ? Replaced::BecomesBackup : Replaced::LeavesBackup))
        storedTextReadable_ = true;
}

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

void GameFileManager::AddRemindStuff(const std::string& _string) {
    if (Contains(currentGameFile.remindStuffList, _string)) return;
    currentGameFile.remindStuffList.push_back(_string);
    SaveGameFile();
}

void GameFileManager::CheckRemindStuff(const std::string& _string) {
    if (RemoveFirst(currentGameFile.remindStuffList, _string)) SaveGameFile();
}

void GameFileManager::UpgradeTree(const std::string& _string) {
    bool matched = false;
    for (UpgradeTreeBranch& b : currentGameFile.upgradeTreeBranchList)
        if (b.upgradeTreeName == _string) {
            b.level = engine::SaturatingAdd(b.level, 1);
            matched = true;
        }
    if (!matched) currentGameFile.upgradeTreeBranchList.push_back({_string, 1});
    SaveGameFile();
}

int GameFileManager::GetUpgradeTreeBranchLevel(std::string_view _string) const {
    for (const UpgradeTreeBranch& b : currentGameFile.upgradeTreeBranchList)
        if (b.upgradeTreeName == _string) return b.level;
    return 0;
}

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

void GameFileManager::AddTrainingCharacter(const std::string& _characterName) {
    currentGameFile.trainingCharacterList.push_back(_characterName);
    SaveGameFile();
    CheckTrainingCharacterAndCurrentSelectedCharacter();
}

void GameFileManager::CheckTrainingCharacterAndCurrentSelectedCharacter() {
    GameFile& f = currentGameFile;
    if (Contains(f.trainingCharacterList, f.currentCharacter)) {
        f.currentCharacter.clear();
        for (const std::string& key : f.unlockedCharacterList)
            if (!Contains(f.trainingCharacterList, key)) {
                f.currentCharacter = key;
                break;
            }
    }
    SaveGameFile();
}

void GameFileManager::UnlockNewBreath(const std::string& _string) {
    if (Contains(currentGameFile.unlockedBreathList, _string)) return;
    currentGameFile.unlockedBreathList.push_back(_string);
    SaveGameFile();
}

void GameFileManager::CheckTrainingResult(const std::string& _string) {
    RemoveFirst(currentGameFile.trainingResultList, _string);
    // No duplicate check: confirming a known starting breath adds it again, as the announcements do.
    currentGameFile.unlockedBreathList.push_back(_string);
    SaveGameFile();
}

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

#pragma once
// Owner of the save record. The first manager created serves the whole process and survives scene
// loads; every change goes through it and is written to the preference store at once.

#include "engine/Component.h"
#include "game/save/GameFile.h"

#include <string>
#include <string_view>

namespace game {

class GameFileManager : public engine::ComponentT<GameFileManager> {
public:
    GAME_COMPONENT(GameFileManager)

    static constexpr const char* kPrefKey = "gameFile";

    static engine::Ref<GameFileManager> instance;
    // The live manager, or nullptr (also when `instance` was set in a world that is gone).
    static GameFileManager* Live();

    GameFile currentGameFile;
    // Saves written by this manager (not a designer field): lets callers see that nothing changed.
    int saveCount = 0;
    // For the player when the stored record was damaged and recovered at start-up, naming the
    // folder and the reason; empty otherwise. The save-problem panel shows it once.
    std::string recoveryNotice;
    // Why the save could not be written, naming the folder, while writes fail; empty once one goes
    // through. Every save tries again.
    std::string writeProblem;
    // The first failure of a spell of failed writes waits to be shown.
    bool noticePending = false;
    // What the save-problem panel shows now (the recovery and the write problem); spends both.
    std::string TakeNotice();

    void Awake() override;
    void OnDestroy() override;
    // Hands a waiting notice to the save-problem panel once a scene's canvas can show it.
    void Update() override;

    void LoadGameFile();
    void SaveGameFile();
    void UnlockNewCharacter(const std::string& _characterName);
    void UnlockNewLevel(const std::string& _levelName);
    void AddRemindStuff(const std::string& _string);
    void CheckRemindStuff(const std::string& _string);
    void UpgradeTree(const std::string& _string);
    int GetUpgradeTreeBranchLevel(std::string_view _string) const;
    void SaveFeather(int count);
    void UpdateFeatherCount(int count);
    void NewRound();
    void AddTrainingCharacter(const std::string& _characterName);
    void CheckTrainingCharacterAndCurrentSelectedCharacter();
    void UnlockNewBreath(const std::string& _string);
    void CheckTrainingResult(const std::string& _string);
    void AddTrainingResultString(const std::string& _string);
    void PickedRelic(const std::string& _string);
};

} // namespace game

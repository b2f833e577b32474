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
    // One plain line for the player when the stored record was damaged and recovered at start-up;
    // empty otherwise. The title screen shows it once and clears it.
    std::string recoveryNotice;

    void Awake() override;
    void OnDestroy() override;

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

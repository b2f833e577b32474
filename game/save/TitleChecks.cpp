#include "game/save/TitleChecks.h"

#include "engine/ContentStore.h"
#include "game/data/CharacterDataSO.h"
#include "game/save/GameFileManager.h"

#include <algorithm>

namespace game {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
} // namespace

void TitleChecks::CheckTrainingResult(GameFileManager& save, engine::ContentStore& store) {
    for (const auto& character : store.LoadAll<CharacterDataSO>(CharacterDataSO::kFolder)) {
        if (!Contains(save.currentGameFile.trainingCharacterList, character->name)) continue;
        for (const std::string& breath : character->trainingUnlockBreathList)
            if (!Contains(save.currentGameFile.unlockedBreathList, breath)) {
                save.AddTrainingResultString(breath);
                break;
            }
    }
    save.currentGameFile.trainingCharacterList = {};
    save.SaveGameFile();
}

void TitleChecks::CheckLostBreath(GameFileManager& save, engine::ContentStore& store) {
    // A copy: the walk must not see the list change under it.
    const std::vector<std::string> characters = save.currentGameFile.unlockedCharacterList;
    for (const std::string& key : characters) {
        auto character = store.Load<CharacterDataSO>(std::string(CharacterDataSO::kFolder) + "/" + key);
        if (!character) continue;
        for (const std::string& breath : character->baseUnlockBreathList)
            if (!Contains(save.currentGameFile.unlockedBreathList, breath)) save.UnlockNewBreath(breath);
    }
}

} // namespace game

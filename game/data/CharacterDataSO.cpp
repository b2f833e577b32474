/*
 * Hands a character's fields to a visitor and words its texts, among them the progress through its
 * breaths. That progress compares the record's two key lists with the unlocked list of a save
 * record, either the live one or one that the caller passes.
 */
#include "game/data/CharacterDataSO.h"

#include "game/save/GameFile.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"

#include <algorithm>

namespace game {

GAME_RECORD(CharacterDataSO);

void CharacterDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("characterName", characterName);
    v.Field("characterNameCH", characterNameCH);
    v.Field("characterDesc", characterDesc);
    v.Field("characterDescCH", characterDescCH);
    v.Field("iconSprite", iconSprite);
    v.Field("lifeMax", lifeMax);
    v.Field("moveSpeed", moveSpeed);
    v.Field("baseUnlockBreathList", baseUnlockBreathList);
    v.Field("trainingUnlockBreathList", trainingUnlockBreathList);
}

std::string CharacterDataSO::GetDesc() const {
    return characterNameCH + "\n" + characterDescCH;
}

std::string CharacterDataSO::BreathUnlockProcessString() const {
    GameFileManager* manager = GameFileManager::Live();
    // Without a live manager the count runs against a default-constructed GameFile. As one branch
    // is a temporary, the conditional copies the live record for the call.
    return BreathUnlockProcessString(manager ? manager->currentGameFile : GameFile{});
}

std::string CharacterDataSO::BreathUnlockProcessString(const GameFile& file) const {
    const auto& unlocked = file.unlockedBreathList;
    // Matches whole keys by a linear search for each listed breath, which suits short lists.
    auto known = [&](const std::string& key) {
        return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
    };
    // A key listed twice counts twice, on both sides.
    size_t u = std::count_if(baseUnlockBreathList.begin(), baseUnlockBreathList.end(), known) +
               std::count_if(trainingUnlockBreathList.begin(), trainingUnlockBreathList.end(), known);
    // With 2 base and 3 training keys, 4 of them unlocked, the text is "4/5"; the fifth makes it
    // "5/5" plus the mark.
    size_t t = baseUnlockBreathList.size() + trainingUnlockBreathList.size();
    std::string text = std::to_string(u) + "/" + std::to_string(t);
    // Two empty lists also count as equal, giving "0/0" with the mark.
    if (u == t) text += Preferences::Text("(完成)", "(done)");
    return text;
}

} // namespace game

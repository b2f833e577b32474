#pragma once
// A playable character: its shown texts, portrait, base life and speed, and the breaths it brings
// and learns in training.

#include "engine/Record.h"

#include <string>
#include <vector>

namespace game {

struct GameFile;

class CharacterDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "CharacterDataSOs";

    const char* TypeName() const override { return "CharacterDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string characterName;
    std::string characterNameCH;
    std::string characterDesc;
    std::string characterDescCH;
    std::string iconSprite; // sprite key of the portrait
    int lifeMax = 35;
    float moveSpeed = 3;
    std::vector<std::string> baseUnlockBreathList;     // unlocked together with the character
    std::vector<std::string> trainingUnlockBreathList; // one per finished training, in order

    std::string GetDesc() const;
    // "u/t", with "(完成)" once every listed breath is unlocked; reads the live save record.
    std::string BreathUnlockProcessString() const;
    std::string BreathUnlockProcessString(const GameFile& file) const;
};

} // namespace game

#pragma once
// One breath (its key is the breath's name) or one element, offered on level-up and listed in the
// library.

#include "engine/Record.h"

#include <cstdint>
#include <string>

namespace game {

struct GameFile;

class UpgradeDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "UpgradeDataSOs";

    enum class BreathType : int32_t {
        Water = 0,
        Lightning = 1,
        Beast = 2,
        Fire = 3,
        Wind = 4,
        Flower = 5,
        Blood = 6
    };
    enum class UpgradeType : int32_t { Breath = 0, Element = 1 };

    const char* TypeName() const override { return "UpgradeDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string upgradeName;
    std::string upgradeNameCH;
    std::string upgradeDesc;   // the Chinese description (the record has no field named for it)
    std::string upgradeDescEN; // its English twin
    std::string upgradeIcon;   // sprite key
    BreathType thisBreathType = BreathType::Water;
    UpgradeType thisUpgradeType = UpgradeType::Breath;
    bool ban = false; // kept out of new-breath offers and the library

    std::string GetDesc() const;
    // The name in the player's language, and GetDesc() in it.
    const std::string& ShownName() const;
    std::string ShownDesc() const;
    void ShownDescInto(std::string& out) const; // the same, into a string that keeps its room
    // The save record's unlocked breaths hold this record's key; false without a save owner.
    bool Unlocked() const;
    bool Unlocked(const GameFile& file) const;
};

using BreathType = UpgradeDataSO::BreathType;
using UpgradeType = UpgradeDataSO::UpgradeType;

} // namespace game

#pragma once
// A breath family: the hand-written breaths of one BreathType and what the rest of the game shows of
// them, in one table in the family's folder:
//   game/breath/water/WaterFamily.h   const BreathFamily& WaterFamily();
// BreathFamilies() lists every family once (BreathFamily.cpp); the HUD cells, the offers, the library
// tabs, the content check, the benchmark and the balance tables all walk that list, so a new family
// is its folder plus one line there.

#include "engine/Math.h"
#include "game/data/UpgradeDataSO.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One hand-written breath of a family: its class's record key and component type.
struct BreathEntry {
    std::string_view key;      // the class's kKey (GAME_BREATH)
    std::string_view typeName; // the class's component type, as the breath holder names it
    std::string_view bulletKey;

    template <class B>
    static constexpr BreathEntry Of() {
        return {B::kKey, B::kTypeName, B::kBulletKey};
    }
};

struct BreathFamily {
    BreathType type = BreathType::Water;
    std::string name;        // "water": the word of its folder, its sprites and its record keys
    std::string frameSprite; // the cell frame of its HUD cells, offers and library tab
    engine::Color colour;    // its ink: the level and the numbers its offers show
    // A clip folder under Audio/ drawn from each time one of its breaths fires; empty: silent.
    // (The draw takes a random number, so a family that has none leaves seeded runs as they were.)
    std::string fireSound;
    std::vector<BreathEntry> breaths; // in the order of the breath holder
};

// Every family, in the order of the breath holder.
std::span<const BreathFamily* const> BreathFamilies();
// The family of a type; nullptr for a type without one.
const BreathFamily* FamilyOf(BreathType type);
// The family whose table lists the breath `key`; nullptr when none does.
const BreathFamily* FamilyOfBreath(std::string_view key);
// The cell frame of a type; a type without a family of its own takes the water frame.
const std::string& FrameSpriteOf(BreathType type);

} // namespace game

/*
 * Holds the table of breath families and searches it front to back, by type or by breath key; the
 * frame lookup builds on the search by type.
 */
#include "game/breath/BreathFamily.h"

#include "game/breath/beast/BeastFamily.h"
#include "game/breath/blood/BloodFamily.h"
#include "game/breath/fire/FireFamily.h"
#include "game/breath/flower/FlowerFamily.h"
#include "game/breath/lightning/LightningFamily.h"
#include "game/breath/water/WaterFamily.h"
#include "game/breath/wind/WindFamily.h"

#include <array>

namespace game {

std::span<const BreathFamily* const> BreathFamilies() {
    // A new family adds its line here.
    static const std::array<const BreathFamily*, 7> families{
        &WaterFamily(), &LightningFamily(), &BeastFamily(), &BloodFamily(),
        &FireFamily(),  &WindFamily(),      &FlowerFamily()};
    return families;
}

const BreathFamily* FamilyOf(BreathType type) {
    for (const BreathFamily* f : BreathFamilies())
        if (f->type == type) return f;
    return nullptr;
}

const BreathFamily* FamilyOfBreath(std::string_view key) {
    for (const BreathFamily* f : BreathFamilies())
        for (const BreathEntry& e : f->breaths)
            if (e.key == key) return f;
    return nullptr;
}

// The reference points into a family's own static table, so no string is copied.
const std::string& FrameSpriteOf(BreathType type) {
    const BreathFamily* f = FamilyOf(type);
    return (f ? f : &WaterFamily())->frameSprite;
}

} // namespace game

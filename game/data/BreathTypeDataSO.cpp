/*
 * Describes a library tab to a field visitor and picks its shown name from the Chinese and English
 * strings through Preferences.
 */
#include "game/data/BreathTypeDataSO.h"

#include "game/save/Preferences.h"

namespace game {

GAME_RECORD(BreathTypeDataSO);

void BreathTypeDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathTypeName", breathTypeName);
    v.Field("breathTypeNameCH", breathTypeNameCH);
    v.Field("breathIconSprite", breathIconSprite);
    v.Field("thisBreathType", thisBreathType);
}

// Returns a reference, not a new string; copy it to keep the text beyond this record's life.
const std::string& BreathTypeDataSO::ShownName() const {
    return Preferences::Text(breathTypeNameCH, breathTypeName);
}

} // namespace game

#include "game/data/BreathTypeDataSO.h"

namespace game {

GAME_RECORD(BreathTypeDataSO);

void BreathTypeDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathTypeName", breathTypeName);
    v.Field("breathTypeNameCH", breathTypeNameCH);
    v.Field("breathIconSprite", breathIconSprite);
    v.Field("thisBreathType", thisBreathType);
}

} // namespace game

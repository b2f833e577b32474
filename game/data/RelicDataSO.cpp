#include "game/data/RelicDataSO.h"

namespace game {

GAME_RECORD(RelicDataSO);

void RelicDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("relicName", relicName);
    v.Field("relicNameCH", relicNameCH);
    v.Field("relicDesc", relicDesc);
    v.Field("relicDescCH", relicDescCH);
    v.Field("relicIcon", relicIcon);
}

std::string RelicDataSO::GetDescTotal() const {
    return relicNameCH + "\n" + relicDescCH;
}

} // namespace game

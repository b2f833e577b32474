/*
 * Hands a relic's texts and icon key to a field visitor and joins name and description for
 * display, in Chinese alone or in the language that Preferences picks.
 */
#include "game/data/RelicDataSO.h"

#include "game/save/Preferences.h"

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

std::string RelicDataSO::ShownDesc() const {
    // The Chinese pair goes first, the reverse of the field order above, where each plain name
    // precedes its CH twin.
    return Preferences::NameAndDesc(relicNameCH, relicDescCH, relicName, relicDesc);
}

void RelicDataSO::ShownDescInto(std::string& out) const {
    Preferences::NameAndDescInto(out, relicNameCH, relicDescCH, relicName, relicDesc);
}

} // namespace game

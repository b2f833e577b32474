#pragma once
// One tab of the breath library: the type whose breaths it lists, with its name and icon.

#include "engine/Record.h"
#include "game/data/UpgradeDataSO.h"

#include <string>

namespace game {

class BreathTypeDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "BreathTypeDataSOs";

    const char* TypeName() const override { return "BreathTypeDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string breathTypeName;
    std::string breathTypeNameCH;
    std::string breathIconSprite; // sprite key
    BreathType thisBreathType = BreathType::Water;

    const std::string& ShownName() const; // the name in the player's language
};

} // namespace game

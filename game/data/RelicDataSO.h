#pragma once
// A relic: only its texts and icon; its effect is fixed in code by its key.

#include "engine/Record.h"

#include <string>

namespace game {

class RelicDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "RelicDataSOs";

    const char* TypeName() const override { return "RelicDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    std::string relicName;
    std::string relicNameCH;
    std::string relicDesc;
    std::string relicDescCH;
    std::string relicIcon; // sprite key

    std::string GetDescTotal() const;
    std::string ShownDesc() const;              // GetDescTotal() in the player's language
    void ShownDescInto(std::string& out) const; // the same, into a string that keeps its room
};

} // namespace game

#pragma once
// Content records: immutable designer data shared by everyone who loads the same key.

#include "engine/FieldVisitor.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Record {
public:
    virtual ~Record() = default;
    virtual const char* TypeName() const = 0;
    virtual void VisitFields(FieldVisitor& v) = 0;

    // The store path it was loaded from ("CharacterDataSOs/01 tan") and its name ("01 tan").
    std::string key;
    std::string name;
};

using RecordFactory = std::function<std::unique_ptr<Record>()>;

// Record types by the name their JSON files give in "type".
class RecordTypes {
public:
    static void Register(std::string_view typeName, RecordFactory factory);
    static std::unique_ptr<Record> Create(std::string_view typeName);
};

template <class T>
struct RecordRegistration {
    explicit RecordRegistration(const char* typeName) {
        RecordTypes::Register(typeName, [] { return std::make_unique<T>(); });
    }
};

} // namespace engine

// In one .cpp of the record type: GAME_RECORD(CharacterDataSO)
#define GAME_RECORD(T)                                                                                       \
    static const ::engine::RecordRegistration<T> gameRecordRegistration_##T {                                \
#T                                                                                                   \
    }

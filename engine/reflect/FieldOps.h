#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ObjectRemap.h"

namespace Engine {
class FieldReader;
}

namespace Engine::Reflect {

struct FieldTable;
struct HandleTarget;

enum class FieldKind : std::uint8_t {
    Bool, Integer, Float, String, Color, Vector, Quaternion, Enum, List, Handle, Owned, Record, Custom
};

// The enumerators of an enumeration, for fields written by name.
struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string_view, std::int64_t>> values;

    const std::string_view* NameOf(std::int64_t value) const;
    // "Linear, InQuad, OutQuad": for messages.
    std::string NameList() const;
};

// What a list field needs of its std::vector, whatever the element type.
struct ListAccess {
    std::size_t (*size)(const void* list);
    void (*resize)(void* list, std::size_t count);
    void* (*at)(void* list, std::size_t index);
    const void* (*atConst)(const void* list, std::size_t index);
    void (*assign)(const void* from, void* to);  // a whole-list copy, for lists of plain values
};

// The operations of one kind of field, shared by every field of that kind. They work on the
// field's address; the kind's parameters below say what a generic kind holds.
struct FieldOps {
    FieldKind kind;
    // Reads one JSON value into the field; problems go to reader.Fail.
    void (*read)(const FieldOps& ops, void* field, const nlohmann::json& json, FieldReader& reader);
    // The field as a record value.
    nlohmann::ordered_json (*write)(const FieldOps& ops, const void* field);
    void (*copy)(const FieldOps& ops, const void* from, void* to, const ObjectRemap* remap);
    // A short text of the value, for inspectors.
    std::string (*inspect)(const FieldOps& ops, const void* field);
    // The kind as a validator or an inspector names it: "float", "list of WeaponData".
    std::string (*describe)(const FieldOps& ops);

    // Parameters of the generic kinds (each kind uses its own).
    std::size_t size = 0;  // integers and enumerations: bytes
    bool isSigned = false;
    bool reference = false;  // content only (handles, templates): records skip it
    bool deep = false;       // copies walk it (it holds handles or owned objects somewhere)
    const char* name = "";   // fixed kinds: "float", "string"
    const FieldTable& (*record)() = nullptr;
    const EnumInfo& (*enumeration)() = nullptr;
    const FieldOps* element = nullptr;
    const ListAccess* list = nullptr;
    const HandleTarget& (*handle)() = nullptr;
    // Owned objects: the table of the registered subtype of that name, or null.
    const FieldTable* (*subtype)(std::string_view name) = nullptr;
};

}  // namespace Engine::Reflect

#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldTable.h"

// Reads JSON values into fields through their field tables, checking every type. Records and
// content share it; they differ in their reader (FieldReader.h).
namespace Engine {

// One source of fields for a described object. Several layers let a template instance override
// some fields of the template: for each field the first layer that has it wins, nested records
// merging field by field.
struct JsonLayer {
    const nlohmann::json* value;
    FieldReader* context;
};

namespace JsonRead {

inline constexpr std::size_t kMaxLayers = 8;

// "a string (\"fast\")": what was found, for messages.
std::string Describe(const nlohmann::json& value);

[[noreturn]] void Expected(const FieldReader& context, std::string_view expected, const nlohmann::json& found);

// A scene layer: its number from 0 to 31, or in content its name.
int ReadLayer(const nlohmann::json& json, FieldReader& context);

// Reads the fields of the object `table` describes from its layers.
void ReadLayers(const Reflect::FieldTable& table, void* object, std::span<const JsonLayer> layers);

// Reads one value of any field type.
template <class T>
void ReadValue(const nlohmann::json& json, T& value, FieldReader& context) {
    const Reflect::FieldOps& ops = Reflect::OpsOf<T>();
    ops.read(ops, &value, json, context);
}

}  // namespace JsonRead
}  // namespace Engine

// The shared bodies of the generic field kinds: one each for every enumeration, list, handle and
// nested record, parameterised by the kind's FieldOps.
#include <cstring>
#include <limits>

#include "engine/object/Object.h"
#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/JsonFieldReader.h"

namespace Engine::Reflect {

// Scans the values in order, so of two enumerators sharing a number the earlier name is returned.
// The pointer refers into values and lasts only as long as that list is unchanged; null means no
// enumerator has the number.
const std::string_view* EnumInfo::NameOf(std::int64_t value) const {
    for (const auto& [name, number] : values)
        if (number == value) return &name;
    return nullptr;
}

std::string EnumInfo::NameList() const {
    std::string list;
    for (const auto& [name, number] : values) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

namespace {

using Json = nlohmann::json;
using nlohmann::ordered_json;
using JsonRead::Expected;

// Reads the field by its byte width and signedness and widens it: a byte 0xFF becomes -1 when
// signed and 255 when unsigned. Eight-byte fields are read as signed either way.
std::int64_t LoadInteger(const FieldOps& ops, const void* field) {
    switch (ops.size) {
        case 1: return ops.isSigned ? *static_cast<const std::int8_t*>(field) : *static_cast<const std::uint8_t*>(field);
        case 2: return ops.isSigned ? *static_cast<const std::int16_t*>(field) : *static_cast<const std::uint16_t*>(field);
        case 4: return ops.isSigned ? *static_cast<const std::int32_t*>(field) : *static_cast<const std::uint32_t*>(field);
        default: return *static_cast<const std::int64_t*>(field);
    }
}

// Needs no signedness, since narrowing keeps the low bits: -1 in a one-byte field is stored as
// 0xFF, which LoadInteger turns back into -1. ReadEnum checks the range first, so no bits are
// lost.
void StoreInteger(const FieldOps& ops, void* field, std::int64_t value) {
    switch (ops.size) {
        case 1: *static_cast<std::uint8_t*>(field) = static_cast<std::uint8_t>(value); break;
        case 2: *static_cast<std::uint16_t*>(field) = static_cast<std::uint16_t>(value); break;
        case 4: *static_cast<std::uint32_t*>(field) = static_cast<std::uint32_t>(value); break;
        default: *static_cast<std::int64_t*>(field) = value; break;
    }
}

// The range of an enumeration's underlying integer.
std::pair<std::int64_t, std::int64_t> Range(const FieldOps& ops) {
    const int bits = static_cast<int>(ops.size * 8);
    if (ops.isSigned) {
        // One signed byte gives 2^7 - 1 = 127 and so -128 to 127. Eight bytes take the limit
        // directly, because shifting by 63 and subtracting 1 would overflow.
        const std::int64_t max = bits >= 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << (bits - 1)) - 1;
        return {-max - 1, max};
    }
    // One unsigned byte gives 0 to 255; eight bytes stop at the signed maximum, as values travel
    // as std::int64_t.
    return {0, bits >= 64 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t{1} << bits) - 1};
}

const HandleBase& AsHandle(const void* field) { return *static_cast<const HandleBase*>(field); }
HandleBase& AsHandle(void* field) { return *static_cast<HandleBase*>(field); }

}  // namespace

// Keys in declaration order; references belong to content and are never written.
ordered_json WriteFields(const FieldTable& table, const void* object) {
    ordered_json out = ordered_json::object();
    for (const Field& field : table.fields)
        if (!field.ops->reference) out[std::string(field.name)] = field.ops->write(*field.ops, field.In(object));
    return out;
}

// Unlike WriteFields, this visits reference fields as well, so handles are carried over and
// remapped.
void CopyFields(const FieldTable& table, const void* from, void* to, const ObjectRemap* remap) {
    for (const Field& field : table.fields) field.ops->copy(*field.ops, field.In(from), field.In(to), remap);
}

namespace Generic {

// An enumeration: its number, or in content its enumerator's name.
void ReadEnum(const FieldOps& ops, void* field, const Json& json, FieldReader& context) {
    const EnumInfo& info = ops.enumeration();
    // Names are accepted only in strict reading and when enumerators are known; otherwise a string
    // falls through to the integer check and is refused there.
    if (json.is_string() && context.Strict() && !info.values.empty()) {
        const std::string& name = json.get_ref<const std::string&>();
        for (const auto& [enumerator, number] : info.values)
            if (enumerator == name) return StoreInteger(ops, field, number);
        Expected(context, "one of " + info.NameList() + " (a " + info.typeName + "), or its number", json);
    }
    const auto [min, max] = Range(ops);
    const auto expected = [&] { return "an integer from " + std::to_string(min) + " to " + std::to_string(max); };
    if (!json.is_number_integer()) Expected(context, expected(), json);
    // Checked before the signed conversion below, which would wrap a large unsigned number: 2^64 -
    // 1 would become -1 and pass for a signed enumeration.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Expected(context, expected(), json);
    const auto raw = json.get<std::int64_t>();
    if (raw < min || raw > max) Expected(context, expected(), json);
    StoreInteger(ops, field, raw);
}

ordered_json WriteInteger(const FieldOps& ops, const void* field) { return LoadInteger(ops, field); }

// A plain byte copy suffices because an enumeration holds no handles to remap.
void CopyBytes(const FieldOps& ops, const void* from, void* to, const ObjectRemap*) { std::memcpy(to, from, ops.size); }

std::string InspectEnum(const FieldOps& ops, const void* field) {
    const std::int64_t value = LoadInteger(ops, field);
    // A number without an enumerator, such as a combination of flags, is shown as digits.
    const std::string_view* name = ops.enumeration().NameOf(value);
    return name ? std::string(*name) : std::to_string(value);
}

std::string DescribeEnum(const FieldOps& ops) {
    const EnumInfo& info = ops.enumeration();
    return info.typeName + (info.values.empty() ? " (a number)" : " (" + info.NameList() + ")");
}

void ReadList(const FieldOps& ops, void* field, const Json& json, FieldReader& context) {
    if (!json.is_array()) Expected(context, "a list", json);
    // Sized first: content keeps the addresses of elements until references resolve.
    ops.list->resize(field, 0);
    // Shrinking to zero first discards the old elements, so each one read below starts from its
    // default and keys absent from the JSON leave no earlier value behind.
    ops.list->resize(field, json.size());
    const FieldOps& element = *ops.element;
    for (std::size_t i = 0; i < json.size(); ++i) {
        JsonPathStep step(context.Path(), i);
        element.read(element, ops.list->at(field, i), json[i], context);
    }
}

ordered_json WriteList(const FieldOps& ops, const void* field) {
    ordered_json out = ordered_json::array();
    const FieldOps& element = *ops.element;
    for (std::size_t i = 0, n = ops.list->size(field); i < n; ++i)
        out.push_back(element.write(element, ops.list->atConst(field, i)));
    return out;
}

void CopyList(const FieldOps& ops, const void* from, void* to, const ObjectRemap* remap) {
    // Lists with nothing to remap or clone are assigned whole; deep ones are copied element by
    // element, reusing elements the target already holds.
    if (!ops.deep) return ops.list->assign(from, to);
    const std::size_t count = ops.list->size(from);
    ops.list->resize(to, count);
    const FieldOps& element = *ops.element;
    for (std::size_t i = 0; i < count; ++i) element.copy(element, ops.list->atConst(from, i), ops.list->at(to, i), remap);
}

std::string InspectList(const FieldOps& ops, const void* field) {
    // Handles write as null, so dumping a list of them would show only nulls; the count says more.
    if (ops.reference) return std::to_string(ops.list->size(field)) + " references";
    return WriteList(ops, field).dump();
}

std::string DescribeList(const FieldOps& ops) { return "list of " + ops.element->describe(*ops.element); }

void ReadHandle(const FieldOps& ops, void* field, const Json& json, FieldReader& context) {
    context.ReadHandle(json, AsHandle(field), ops.handle());
}

// Yields JSON null. WriteFields skips reference fields, so a handle inside a record never reaches
// it.
ordered_json WriteNothing(const FieldOps&, const void*) { return nullptr; }

// A copy of a hierarchy points at its own parts; references to anything else stay as they were.
void CopyHandle(const FieldOps&, const void* from, void* to, const ObjectRemap* remap) {
    // With a remap, a live target found in it is replaced by its copy's token; a null target, an
    // unmapped one or no remap falls through to plain assignment.
    const HandleBase& source = AsHandle(from);
    if (remap)
        if (const Object* target = source.Target())
            if (const Object* copy = remap->Find(target)) return AsHandle(to).SetToken(copy->Token());
    AsHandle(to) = source;
}

std::string InspectHandle(const FieldOps&, const void* field) {
    const Object* target = AsHandle(field).Target();
    return target ? "'" + target->Name() + "'" : "null";
}

std::string DescribeHandle(const FieldOps& ops) { return "reference to " + ops.handle().description; }

void ReadRecord(const FieldOps& ops, void* field, const Json& json, FieldReader& context) {
    // The record is read as a stack of one layer, which borrows the JSON and the context for this
    // call.
    const JsonLayer layer{&json, &context};
    JsonRead::ReadLayers(ops.record(), field, std::span<const JsonLayer>(&layer, 1));
}

ordered_json WriteRecord(const FieldOps& ops, const void* field) { return WriteFields(ops.record(), field); }

// Nested records may hold handles deep inside, so they are walked rather than assigned.
void CopyRecord(const FieldOps& ops, const void* from, void* to, const ObjectRemap* remap) {
    CopyFields(ops.record(), from, to, remap);
}

std::string InspectRecord(const FieldOps& ops, const void* field) { return WriteRecord(ops, field).dump(); }

std::string DescribeRecord(const FieldOps& ops) { return ops.record().typeName; }

}  // namespace Generic
}  // namespace Engine::Reflect

/*
 * Maps a C++ field type at compile time to a FieldOps table, so that code without templates can
 * read, write, copy and inspect a field through a void pointer. OpsOf picks the table; the
 * templated tables for enumerations, lists, handles and records combine the shared Generic
 * functions with the few facts that differ by type, such as size, element operations or target
 * description. Nested types resolve by following one table into the next.
 */
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/reflect/FieldOps.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/TypeName.h"

// The kinds of field a described type may hold, and OpsOf<T>(), which picks the operations of a
// field's kind. The operations of the fixed kinds are compiled once (ValueFieldOps.cpp); the
// generic kinds (enumerations, lists, handles, nested records, owned objects) share one body
// each (CompoundFieldOps.cpp) and only describe their element or target type here.
namespace Engine {
// Declarations are enough here: HandleTargetOf uses them as the base in is_base_of and in is_same,
// and neither needs them complete.
class DataAsset;
class SceneObject;
}  // namespace Engine

namespace Engine::Reflect {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {};

template <class T>
struct IsOwned : std::false_type {};
template <class U>
struct IsOwned<std::unique_ptr<U>> : std::true_type {};

// A module with a kind of its own (template references, layer masks) specialises this with
// `static const FieldOps kOps;` (defined in its .cpp) and `static constexpr bool kReference`
// (true when only content carries it).
template <class T>
struct CustomFieldOps;
// The primary template is only declared, so naming kOps fails quietly for a type without a
// specialisation and the concept is false.
template <class T>
concept CustomField = requires { CustomFieldOps<T>::kOps; };

// Whether only content carries a field (records skip it), and whether copies must walk it.
template <class T>
constexpr bool IsReferenceKind() {
    // A list is a reference kind when its elements are, at any nesting: a vector of vectors of
    // handles counts, a vector of records holding handles does not.
    if constexpr (CustomField<T>) return CustomFieldOps<T>::kReference;
    else if constexpr (IsHandle<T>::value) return true;
    else if constexpr (IsVector<T>::value) return IsReferenceKind<typename T::value_type>();
    else return false;
}
// Handles need remapping, owned objects need cloning and records may contain either, so none can
// be assigned blindly. A vector is deep when its elements are, or when they cannot be assigned at
// all, since CopyList must then go element by element.
template <class T>
constexpr bool IsDeepKind() {
    if constexpr (IsHandle<T>::value || IsOwned<T>::value || Described<T>) return true;
    else if constexpr (IsVector<T>::value)
        return IsDeepKind<typename T::value_type>() || !std::is_copy_assignable_v<typename T::value_type>;
    else return false;
}

// Names of the components of colours, vectors and quaternions, as files spell them.
inline constexpr const char* kColorChannels[] = {"r", "g", "b", "a"};
inline constexpr const char* kVectorAxes[] = {"x", "y", "z", "w"};

// The fixed kinds.
extern const FieldOps kBoolOps, kStringOps, kFloatOps, kDoubleOps, kColorOps, kQuatOps;
extern const FieldOps kInt8Ops, kInt16Ops, kInt32Ops, kInt64Ops, kUInt8Ops, kUInt16Ops, kUInt32Ops, kUInt64Ops;
extern const FieldOps kVec2Ops, kVec3Ops, kVec4Ops, kIVec2Ops, kIVec3Ops;
// A vector of bool packs its bits, so no element has an address for ListAccess to return; it needs
// operations of its own.
extern const FieldOps kBoolListOps;

// The fields of the object a table describes, as a record (references left out), and copied.
nlohmann::ordered_json WriteFields(const FieldTable& table, const void* object);
// Copies reference fields too; a null remap leaves handles pointing where the source's do.
void CopyFields(const FieldTable& table, const void* from, void* to, const ObjectRemap* remap);

// A float as the shortest decimal that reads back as the same float ("0.035", not
// "0.035000000149011612").
double ShortestDouble(float value);

// The shared bodies of the generic kinds.
namespace Generic {
void ReadEnum(const FieldOps&, void*, const nlohmann::json&, FieldReader&);
nlohmann::ordered_json WriteInteger(const FieldOps&, const void*);
void CopyBytes(const FieldOps&, const void*, void*, const ObjectRemap*);
std::string InspectEnum(const FieldOps&, const void*);
std::string DescribeEnum(const FieldOps&);

void ReadList(const FieldOps&, void*, const nlohmann::json&, FieldReader&);
nlohmann::ordered_json WriteList(const FieldOps&, const void*);
void CopyList(const FieldOps&, const void*, void*, const ObjectRemap*);
std::string InspectList(const FieldOps&, const void*);
std::string DescribeList(const FieldOps&);

void ReadHandle(const FieldOps&, void*, const nlohmann::json&, FieldReader&);
nlohmann::ordered_json WriteNothing(const FieldOps&, const void*);
void CopyHandle(const FieldOps&, const void*, void*, const ObjectRemap*);
std::string InspectHandle(const FieldOps&, const void*);
std::string DescribeHandle(const FieldOps&);

void ReadRecord(const FieldOps&, void*, const nlohmann::json&, FieldReader&);
nlohmann::ordered_json WriteRecord(const FieldOps&, const void*);
void CopyRecord(const FieldOps&, const void*, void*, const ObjectRemap*);
std::string InspectRecord(const FieldOps&, const void*);
std::string DescribeRecord(const FieldOps&);
}  // namespace Generic

// Declared ahead because list tables need their element's table, which OpsOf picks, and OpsOf in
// turn names the list tables.
template <class T>
constexpr const FieldOps& OpsOf();
template <class T>
const FieldTable& FieldTableOf();

template <class E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = [] {
        EnumInfo out{ShortTypeName<E>(), {}};
        // An enumeration without a Boost.Describe description keeps an empty value list; ReadEnum
        // then takes only numbers and InspectEnum shows digits.
        if constexpr (boost::describe::has_describe_enumerators<E>::value)
            boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
                out.values.emplace_back(e.name, static_cast<std::int64_t>(e.value));
            });
        return out;
    }();
    return info;
}

// Size and signedness are all the shared bodies need to load, store and range-check the underlying
// integer; enumeration is a function, so the name list is built only when asked for.
template <class E>
inline constexpr FieldOps kEnumOps{
    .kind = FieldKind::Enum, .read = &Generic::ReadEnum, .write = &Generic::WriteInteger,
    .copy = &Generic::CopyBytes, .inspect = &Generic::InspectEnum, .describe = &Generic::DescribeEnum,
    .size = sizeof(E), .isSigned = std::is_signed_v<std::underlying_type_t<E>>, .enumeration = &EnumInfoOf<E>};

// Each entry casts the void pointer back to a vector of E, so these must only be given fields of
// exactly that type. Indexes are not checked, and a resize may move the elements and invalidate
// addresses taken earlier.
template <class E>
inline constexpr ListAccess kListAccess{
    [](const void* list) { return static_cast<const std::vector<E>*>(list)->size(); },
    [](void* list, std::size_t count) { static_cast<std::vector<E>*>(list)->resize(count); },
    [](void* list, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(list))[i]; },
    [](const void* list, std::size_t i) -> const void* { return &(*static_cast<const std::vector<E>*>(list))[i]; },
    [](const void* from, void* to) {
        // Assigning a vector of move-only elements would not compile, so the entry is empty for
        // them; IsDeepKind marks such lists deep and CopyList never calls it.
        if constexpr (std::is_copy_assignable_v<E>)
            *static_cast<std::vector<E>*>(to) = *static_cast<const std::vector<E>*>(from);
    }};

// The list takes its flags from its elements: a vector of int is neither reference nor deep, a
// vector of handles is both, and a vector of records is only deep.
template <class E>
inline constexpr FieldOps kListOps{
    .kind = FieldKind::List, .read = &Generic::ReadList, .write = &Generic::WriteList, .copy = &Generic::CopyList,
    .inspect = &Generic::InspectList, .describe = &Generic::DescribeList,
    .reference = IsReferenceKind<E>(), .deep = IsDeepKind<std::vector<E>>(),
    .element = &OpsOf<E>(), .list = &kListAccess<E>};

template <class U>
const HandleTarget& HandleTargetOf() {
    using Kind = HandleTarget::Kind;
    // The branches differ in how a candidate object is judged. An asset or component type must
    // pass a dynamic_cast to U, while SceneObject and Object accept whatever they are given. The
    // candidate comes back as an Object pointer, or null when it does not fit.
    static const HandleTarget target = [] {
        if constexpr (std::is_base_of_v<DataAsset, U>)
            return HandleTarget{Kind::Asset, "a " + ShortTypeName<U>() + " asset",
                                [](Object& candidate) -> Object* {
                                    return dynamic_cast<U*>(&candidate) ? &candidate : nullptr;
                                }};
        else if constexpr (std::is_same_v<U, SceneObject> || std::is_same_v<U, Object>)
            return HandleTarget{Kind::SceneObject, "a scene object", [](Object& candidate) { return &candidate; }};
        else
            return HandleTarget{Kind::Component, "an object with a " + ShortTypeName<U>() + " component",
                                [](Object& candidate) -> Object* {
                                    return dynamic_cast<U*>(&candidate) ? &candidate : nullptr;
                                }};
    }();
    return target;
}

template <class U>
inline constexpr FieldOps kHandleOps{
    .kind = FieldKind::Handle, .read = &Generic::ReadHandle, .write = &Generic::WriteNothing,
    .copy = &Generic::CopyHandle, .inspect = &Generic::InspectHandle, .describe = &Generic::DescribeHandle,
    .reference = true, .deep = true, .handle = &HandleTargetOf<U>};

// The field table is named by its function and not called here, which lets a record hold a list of
// its own type without endless recursion.
template <class S>
inline constexpr FieldOps kRecordOps{
    .kind = FieldKind::Record, .read = &Generic::ReadRecord, .write = &Generic::WriteRecord,
    .copy = &Generic::CopyRecord, .inspect = &Generic::InspectRecord, .describe = &Generic::DescribeRecord,
    .deep = true, .record = &FieldTableOf<S>};

template <class Base>
struct OwnedFieldOps;  // SubtypeRegistry.h

// Depends on a template argument, so the static_assert below fires only when OpsOf is instantiated
// for an unsupported type; a plain false could reject the template itself.
template <class>
inline constexpr bool kUnsupportedField = false;

template <class T>
constexpr const FieldOps& OpsOf() {
    // Order matters: a custom kind overrides everything else, a vector of bool is caught before
    // the general vector, and Described comes last so a type with a table of its own is not taken
    // for a plain record.
    if constexpr (CustomField<T>) return CustomFieldOps<T>::kOps;
    else if constexpr (std::same_as<T, bool>) return kBoolOps;
    else if constexpr (std::same_as<T, std::int8_t>) return kInt8Ops;
    else if constexpr (std::same_as<T, std::int16_t>) return kInt16Ops;
    else if constexpr (std::same_as<T, std::int32_t>) return kInt32Ops;
    else if constexpr (std::same_as<T, std::int64_t>) return kInt64Ops;
    else if constexpr (std::same_as<T, std::uint8_t>) return kUInt8Ops;
    else if constexpr (std::same_as<T, std::uint16_t>) return kUInt16Ops;
    else if constexpr (std::same_as<T, std::uint32_t>) return kUInt32Ops;
    else if constexpr (std::same_as<T, std::uint64_t>) return kUInt64Ops;
    else if constexpr (std::same_as<T, float>) return kFloatOps;
    else if constexpr (std::same_as<T, double>) return kDoubleOps;
    else if constexpr (std::same_as<T, std::string>) return kStringOps;
    else if constexpr (std::same_as<T, Color>) return kColorOps;
    else if constexpr (std::same_as<T, glm::vec2>) return kVec2Ops;
    else if constexpr (std::same_as<T, glm::vec3>) return kVec3Ops;
    else if constexpr (std::same_as<T, glm::vec4>) return kVec4Ops;
    else if constexpr (std::same_as<T, glm::ivec2>) return kIVec2Ops;
    else if constexpr (std::same_as<T, glm::ivec3>) return kIVec3Ops;
    else if constexpr (std::same_as<T, glm::quat>) return kQuatOps;
    else if constexpr (std::is_enum_v<T>) return kEnumOps<T>;
    else if constexpr (std::same_as<T, std::vector<bool>>) return kBoolListOps;
    else if constexpr (IsVector<T>::value) return kListOps<typename T::value_type>;
    else if constexpr (IsHandle<T>::value) return kHandleOps<std::remove_cvref_t<decltype(*std::declval<T>().Get())>>;
    else if constexpr (IsOwned<T>::value) return OwnedFieldOps<typename T::element_type>::kOps;
    else if constexpr (Described<T>) return kRecordOps<T>;
    else
        static_assert(kUnsupportedField<T>,
                      "this field type has no field operations (a struct needs BOOST_DESCRIBE_STRUCT after it, at "
                      "namespace scope; a new kind specialises Engine::Reflect::CustomFieldOps)");
}

}  // namespace Engine::Reflect

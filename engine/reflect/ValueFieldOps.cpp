// The operations of the fixed field kinds, compiled once for every field of every type.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/JsonFieldReader.h"

namespace Engine::Reflect {

// Gives the double whose decimal form is the shortest that still reads back as the same float.
// Plain widening would turn 0.1f into 0.10000000149011612, while this prints 0.1 and parses that
// text as a double.
double ShortestDouble(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The widened value is what remains if the text cannot be parsed, since from_chars leaves its
    // output alone on failure.
    double out = value;
    std::from_chars(buffer, written.ptr, out);
    return out;
}

namespace {

using Json = nlohmann::json;
using nlohmann::ordered_json;
using JsonRead::Expected;

// Nothing checks the cast, so T must be the field's real type. The operation tables at the end of
// the file keep that pairing.
template <class T>
T& As(void* field) {
    return *static_cast<T*>(field);
}
template <class T>
const T& As(const void* field) {
    return *static_cast<const T*>(field);
}

// Plain assignment is enough for these kinds. The remap goes unused because none of them refers to
// an object.
template <class T>
void CopyAs(const FieldOps&, const void* from, void* to, const ObjectRemap*) {
    As<T>(to) = As<T>(from);
}

// Goes through the kind's own write operation, so the inspected text matches what would be saved,
// and one function serves all the tables below.
std::string InspectByWriting(const FieldOps& ops, const void* field) { return ops.write(ops, field).dump(); }
std::string DescribeByName(const FieldOps& ops) { return ops.name; }

// A double beyond a float's range would turn into an infinity, written back as null.
constexpr const char* kWithinFloatRange = "a number within a float's range (at most 3.4e38 either way)";

// The checks in these readers have no else branch, so they rely on Expected not returning.
float ReadFloat(const Json& json, FieldReader& context) {
    if (!json.is_number()) Expected(context, "a number", json);
    // The range is tested on the double, before narrowing: 3e38 passes, while 1e39 and -1e39 are
    // refused.
    const double value = json.get<double>();
    if (std::abs(value) > std::numeric_limits<float>::max()) Expected(context, kWithinFloatRange, json);
    return static_cast<float>(value);
}

// Colours, vectors and quaternions: an object with one number per named component.
void ReadComponents(const Json& json, std::span<float> values, const char* const* names, std::string_view what,
                    FieldReader& context) {
    // On entry, values holds the field's current numbers, and a component missing from the object
    // keeps its own: {"x": 2} read over (1, 5) gives (2, 5). There may be at most four values, the
    // size of found, and names needs an entry for each.
    if (!json.is_object()) Expected(context, what, json);
    // One walk over the members finds each component (there are thousands of these in a level);
    // they are read in the components' order, and an unknown key fails after them, as it always has.
    std::array<const Json*, 4> found{};
    // Points at the first unknown key met, which is the first in sorted order since Json keeps its
    // members sorted. The pointer stays good because the document is not changed here.
    const std::string* unknown = nullptr;
    for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
        // A linear search over at most four names; i ending at values.size() means that the key
        // names no component.
        std::size_t i = 0;
        while (i < values.size() && key != names[i]) ++i;
        if (i < values.size())
            found[i] = &item;
        else if (!unknown)
            unknown = &key;
    }
    // Following the components' order makes the first failure reported independent of how the
    // content orders its keys.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!found[i]) continue;
        JsonPathStep step(context.Path(), std::string_view(names[i]));
        values[i] = ReadFloat(*found[i], context);
    }
    // Outside strict mode unknown keys are ignored. The numbers have gone only into the caller's
    // array so far, so a failure here comes before the field is changed.
    if (context.Strict() && unknown) {
        JsonPathStep step(context.Path(), std::string_view(*unknown));
        context.Fail("unknown key '" + *unknown + "' in " + std::string(what));
    }
}

// Integers of any width, read into and out of their bytes.
template <class T>
void ReadIntegerAs(const Json& json, void* field, FieldReader& context) {
    using Limits = std::numeric_limits<T>;
    // A lambda, so the text is built only when a check fails. For an int8 it reads "an integer
    // from -128 to 127".
    const auto expected = [&] {
        return "an integer from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
    };
    // Holds for signed and unsigned JSON integers but not for floating ones, so 3.0 is refused
    // even though it is whole.
    if (!json.is_number_integer()) Expected(context, expected(), json);
    T value{};
    // The parser stores non-negative integers as unsigned. Comparing them as such covers the whole
    // uint64 range, where a signed read would wrap. For a uint8, 255 passes and 256 is refused.
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(Limits::max())) Expected(context, expected(), json);
        value = static_cast<T>(raw);
    } else {
        const auto raw = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            // Both limits are widened to 64 bits before comparing, so for an int8 -128 passes and
            // -129 is refused.
            if (raw < static_cast<std::int64_t>(Limits::min()) || raw > static_cast<std::int64_t>(Limits::max()))
                Expected(context, expected(), json);
        } else {
            if (raw < 0) Expected(context, expected(), json);
        }
        value = static_cast<T>(raw);
    }
    // The field is written only here, after the checks, so a refused number leaves the old one in
    // place.
    std::memcpy(field, &value, sizeof value);
}

// Fits ReadIntegerAs to the signature the table wants. The ops argument is not needed, as T
// already fixes width and range.
template <class T>
void ReadIntegerField(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    ReadIntegerAs<T>(json, field, context);
}

// Leaves the choice of JSON type to ordered_json's conversion from T. Doubles can use it directly,
// but floats need WriteFloat to avoid the digits that widening adds.
template <class T>
ordered_json WriteAs(const FieldOps&, const void* field) {
    return As<T>(field);
}

// Has to be constexpr for the constinit tables below. Among the tables in this file, only those
// built here set size and isSigned, so other kinds should not be asked for them.
template <class T>
constexpr FieldOps IntegerOps(const char* name) {
    return {.kind = FieldKind::Integer, .read = &ReadIntegerField<T>, .write = &WriteAs<T>, .copy = &CopyAs<T>,
            .inspect = &InspectByWriting, .describe = &DescribeByName, .size = sizeof(T),
            .isSigned = std::is_signed_v<T>, .name = name};
}

// Only the JSON literals count: 0, 1 and "true" are refused.
void ReadBool(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    if (!json.is_boolean()) Expected(context, "true or false", json);
    As<bool>(field) = json.get<bool>();
}

// A float goes through ReadFloat for its range check. A double needs none, because the JSON number
// is already read as one.
template <class T>
void ReadFloating(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    if constexpr (std::is_same_v<T, float>) {
        As<T>(field) = ReadFloat(json, context);
    } else {
        if (!json.is_number()) Expected(context, "a number", json);
        As<T>(field) = static_cast<T>(json.get<double>());
    }
}
// JSON numbers are held as doubles, so without the conversion 0.3f would be saved as
// 0.30000001192092896.
ordered_json WriteFloat(const FieldOps&, const void* field) { return ShortestDouble(As<float>(field)); }

void ReadString(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    if (!json.is_string()) Expected(context, "a string", json);
    As<std::string>(field) = json.get_ref<const std::string&>();
}

void ReadColor(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    Color& value = As<Color>(field);
    // Starting from the current channels lets content change only some of them: {"a": 0.5} alters
    // the alpha and keeps the rest.
    std::array<float, 4> channels{value.r, value.g, value.b, value.a};
    ReadComponents(json, channels, kColorChannels, "a colour {r, g, b, a}", context);
    value = {channels[0], channels[1], channels[2], channels[3]};
}
// The list of name and value pairs becomes an object, and ordered_json keeps it in r, g, b, a
// order instead of sorting the keys.
ordered_json WriteColor(const FieldOps&, const void* field) {
    const Color& value = As<Color>(field);
    return {{"r", ShortestDouble(value.r)}, {"g", ShortestDouble(value.g)}, {"b", ShortestDouble(value.b)},
            {"a", ShortestDouble(value.a)}};
}

template <class V>
void ReadVector(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    // Indexed by the vector's length, so a vec2 takes entry 2. The first entry only fills index 0.
    static constexpr const char* what[] = {"", "a vector {x}", "a vector {x, y}", "a vector {x, y, z}",
                                           "a vector {x, y, z, w}"};
    V& value = As<V>(field);
    std::array<float, V::length()> axes{};
    // Integer vectors pass through floats too, so they share ReadComponents. The cast back drops
    // any fraction: 2.7 read into an ivec2 is stored as 2.
    for (glm::length_t i = 0; i < V::length(); ++i) axes[i] = static_cast<float>(value[i]);
    ReadComponents(json, axes, kVectorAxes, what[V::length()], context);
    for (glm::length_t i = 0; i < V::length(); ++i) value[i] = static_cast<typename V::value_type>(axes[i]);
}
template <class V>
ordered_json WriteVector(const FieldOps&, const void* field) {
    const V& value = As<V>(field);
    // Starts as an object and gains its keys in axis order, which is the order they are saved in.
    ordered_json out = ordered_json::object();
    for (glm::length_t i = 0; i < V::length(); ++i) {
        // Integer components skip the float conversion and are written as JSON integers, 3 and not
        // 3.0.
        if constexpr (std::is_same_v<typename V::value_type, float>)
            out[kVectorAxes[i]] = ShortestDouble(value[i]);
        else
            out[kVectorAxes[i]] = value[i];
    }
    return out;
}
template <class V>
constexpr FieldOps VectorOps(const char* name) {
    return {.kind = FieldKind::Vector, .read = &ReadVector<V>, .write = &WriteVector<V>, .copy = &CopyAs<V>,
            .inspect = &InspectByWriting, .describe = &DescribeByName, .name = name};
}

void ReadQuat(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    glm::quat& value = As<glm::quat>(field);
    std::array<float, 4> parts{value.x, value.y, value.z, value.w};
    ReadComponents(json, parts, kVectorAxes, "a quaternion {x, y, z, w}", context);
    // The constructor takes w first, while parts runs x, y, z, w; passing them straight through
    // would rotate wrongly. The parts are stored as read, without normalising.
    value = glm::quat(parts[3], parts[0], parts[1], parts[2]);
}
// Uses the same four names that ReadQuat takes, so a written rotation reads back part by part.
ordered_json WriteQuat(const FieldOps&, const void* field) {
    const glm::quat& value = As<glm::quat>(field);
    return {{"x", ShortestDouble(value.x)}, {"y", ShortestDouble(value.y)}, {"z", ShortestDouble(value.z)},
            {"w", ShortestDouble(value.w)}};
}

// std::vector<bool> hands out proxies, so its list has operations of its own.
void ReadBoolList(const FieldOps&, void* field, const Json& json, FieldReader& context) {
    if (!json.is_array()) Expected(context, "a list", json);
    auto& value = As<std::vector<bool>>(field);
    // The list is replaced, not merged: its length becomes that of the JSON array, and an empty
    // array empties it. If an element is refused, those before it are already stored and the rest
    // are false.
    value.assign(json.size(), false);
    for (std::size_t i = 0; i < json.size(); ++i) {
        JsonPathStep step(context.Path(), i);
        // ReadBool writes through a pointer to a real bool, which a packed bit cannot offer, so
        // each element passes through a local.
        bool element = false;
        ReadBool(kBoolOps, &element, json[i], context);
        value[i] = element;
    }
}
ordered_json WriteBoolList(const FieldOps&, const void* field) {
    // Starting as an array makes an empty list save as [] and not as null.
    ordered_json out = ordered_json::array();
    for (const bool element : As<std::vector<bool>>(field)) out.push_back(element);
    return out;
}

}  // namespace

// These tables are constinit because types register during static initialisation, in no fixed
// order between source files. Being set at compile time, they are ready for any registration that
// uses them.
constinit const FieldOps kBoolOps{.kind = FieldKind::Bool, .read = &ReadBool, .write = &WriteAs<bool>, .copy = &CopyAs<bool>,
                        .inspect = &InspectByWriting, .describe = &DescribeByName, .name = "bool"};
constinit const FieldOps kStringOps{.kind = FieldKind::String, .read = &ReadString, .write = &WriteAs<std::string>,
                          .copy = &CopyAs<std::string>, .inspect = &InspectByWriting, .describe = &DescribeByName,
                          .name = "string"};
constinit const FieldOps kFloatOps{.kind = FieldKind::Float, .read = &ReadFloating<float>, .write = &WriteFloat,
                         .copy = &CopyAs<float>, .inspect = &InspectByWriting, .describe = &DescribeByName,
                         .name = "float"};
// Shares FieldKind::Float with kFloatOps, so the kind alone does not tell the width. Going through
// the wrong table would read or write the wrong number of bytes.
constinit const FieldOps kDoubleOps{.kind = FieldKind::Float, .read = &ReadFloating<double>, .write = &WriteAs<double>,
                          .copy = &CopyAs<double>, .inspect = &InspectByWriting, .describe = &DescribeByName,
                          .name = "double"};
constinit const FieldOps kColorOps{.kind = FieldKind::Color, .read = &ReadColor, .write = &WriteColor, .copy = &CopyAs<Color>,
                         .inspect = &InspectByWriting, .describe = &DescribeByName, .name = "colour"};
constinit const FieldOps kQuatOps{.kind = FieldKind::Quaternion, .read = &ReadQuat, .write = &WriteQuat,
                        .copy = &CopyAs<glm::quat>, .inspect = &InspectByWriting, .describe = &DescribeByName,
                        .name = "quaternion"};
// The template argument must match the field's C++ type, since it sets the range check, the bytes
// written and the recorded size together.
constinit const FieldOps kInt8Ops = IntegerOps<std::int8_t>("int8");
constinit const FieldOps kInt16Ops = IntegerOps<std::int16_t>("int16");
constinit const FieldOps kInt32Ops = IntegerOps<std::int32_t>("int32");
constinit const FieldOps kInt64Ops = IntegerOps<std::int64_t>("int64");
constinit const FieldOps kUInt8Ops = IntegerOps<std::uint8_t>("uint8");
constinit const FieldOps kUInt16Ops = IntegerOps<std::uint16_t>("uint16");
constinit const FieldOps kUInt32Ops = IntegerOps<std::uint32_t>("uint32");
constinit const FieldOps kUInt64Ops = IntegerOps<std::uint64_t>("uint64");
constinit const FieldOps kVec2Ops = VectorOps<glm::vec2>("vector {x, y}");
constinit const FieldOps kVec3Ops = VectorOps<glm::vec3>("vector {x, y, z}");
constinit const FieldOps kVec4Ops = VectorOps<glm::vec4>("vector {x, y, z, w}");
// Integer vectors share FieldKind::Vector with the float ones; only the functions and the name
// differ.
constinit const FieldOps kIVec2Ops = VectorOps<glm::ivec2>("integer vector {x, y}");
constinit const FieldOps kIVec3Ops = VectorOps<glm::ivec3>("integer vector {x, y, z}");
// Copying needs no special case for packed bits, as it assigns the whole vector.
constinit const FieldOps kBoolListOps{.kind = FieldKind::List, .read = &ReadBoolList, .write = &WriteBoolList,
                            .copy = &CopyAs<std::vector<bool>>, .inspect = &InspectByWriting,
                            .describe = &DescribeByName, .name = "list of bool"};

}  // namespace Engine::Reflect

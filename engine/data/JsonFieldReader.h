/*
 * Fills C++ fields from JSON, choosing the reader for each field at compile time from its type.
 * ReadValue handles one value and passes structs to ReadLayers, which walks the described fields
 * and comes back to ReadValue for the plain ones, so nesting of any depth is handled by recursion.
 * The context carries the current path, which is extended before each step down and shortened
 * after it, so that a failure names the exact spot. Values are written as they are read, so a
 * failure partway leaves the earlier fields changed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/data/JsonPath.h"
#include "engine/data/TemplateRef.h"
#include "engine/reflect/FieldWalk.h"
#include "engine/reflect/SubtypeRegistry.h"
#include "engine/reflect/TypeName.h"

// Reads JSON values into described fields, checking every type. Records and content share it;
// they differ in their context:
//   JsonPath& Path();                         where the reader stands
//   [[noreturn]] void Fail(std::string_view); reports a problem at Path()
//   static constexpr bool kRejectUnknownKeys;
//   void ReadHandle(const json&, Handle<U>&); void ReadTemplate(const json&, TemplateRef&);
namespace Engine {

// One source of fields for a described object. Several layers let a template instance override
// some fields of the template: for each field the first layer that has it wins, nested records
// merging field by field.
template <class Context>
struct JsonLayer {
    // Borrowed, like the context: both must outlive the read.
    const nlohmann::json* value;
    // Kept per layer, so a problem is reported against the source that holds the faulty value.
    Context* context;
};

namespace JsonRead {

// Sizes the fixed arrays in ReadLayers, which are indexed by layer without a check, so callers
// must not pass more layers than this.
inline constexpr std::size_t kMaxLayers = 8;

// "a string (\"fast\")": what was found, for messages.
std::string Describe(const nlohmann::json& value);

// Never returns, and callers count on it: they convert the value right after the check, with no
// return of their own.
template <class Context>
[[noreturn]] void Expected(Context& context, std::string_view expected, const nlohmann::json& found) {
    context.Fail("expected " + std::string(expected) + ", found " + Describe(found));
}

// Declared ahead because ReadValue and ReadLayers call each other.
template <class Context, class T>
void ReadValue(const nlohmann::json& json, T& value, Context& context);

template <class Context, class T>
void ReadLayers(std::span<const JsonLayer<Context>> layers, T& object);

// Accepts integers as well as fractions; the value passes through double and is then narrowed to
// float.
template <class Context>
float ReadFloat(const nlohmann::json& json, Context& context) {
    if (!json.is_number()) Expected(context, "a number", json);
    return static_cast<float>(json.get<double>());
}

// Colours, vectors and quaternions: an object with one number per named component.
template <class Context>
void ReadComponents(const nlohmann::json& json, std::span<float> values, const char* const* names,
                    std::string_view what, Context& context) {
    if (!json.is_object()) Expected(context, what, json);
    std::size_t matched = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto it = json.find(names[i]);
        // A missing component keeps the value the caller put in: {"y": 2} read over (1, 1, 1)
        // gives (1, 2, 1).
        if (it == json.end()) continue;
        ++matched;
        JsonPathStep step(context.Path(), std::string_view(names[i]));
        values[i] = ReadFloat(*it, context);
    }
    // Keys in a JSON object are unique, so when the matches equal its size there is no unknown key
    // and the slower search for one is skipped.
    if (Context::kRejectUnknownKeys && matched != json.size()) {
        for (const auto& [key, item] : json.items()) {
            bool known = false;
            for (std::size_t i = 0; i < values.size(); ++i) known = known || key == names[i];
            if (known) continue;
            JsonPathStep step(context.Path(), std::string_view(key));
            context.Fail("unknown key '" + key + "' in " + std::string(what));
        }
    }
}

// Reads an integer and refuses it, rather than wrapping, when it does not fit. For an 8-bit signed
// field, 200 fails against the maximum of 127 in the first branch and -129 against the minimum of
// -128 in the second.
template <class T, class Context>
void ReadInteger(const nlohmann::json& json, T& value, Context& context) {
    using Limits = std::numeric_limits<T>;
    const auto expected = [&] {
        return "an integer from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
    };
    // True for signed and unsigned storage alike, but not for floats, so 3.0 is refused.
    if (!json.is_number_integer()) Expected(context, expected(), json);
    // The parser stores non-negative integers as unsigned, so they are compared as 64-bit unsigned
    // values; reading them as signed first would turn the largest ones negative.
    if (json.is_number_unsigned()) {
        const auto raw = json.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(Limits::max())) Expected(context, expected(), json);
        value = static_cast<T>(raw);
    } else {
        const auto raw = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (raw < static_cast<std::int64_t>(Limits::min()) || raw > static_cast<std::int64_t>(Limits::max()))
                Expected(context, expected(), json);
        } else {
            if (raw < 0) Expected(context, expected(), json);
        }
        value = static_cast<T>(raw);
    }
}

// An owned object: {"type": "<registered type deriving from Base>", "fields": {...}}, or null.
// When the field already holds an object of that type, its fields are read into it (fields the
// JSON leaves out keep their values); otherwise a new object of the type is made first.
template <class Context, class Base>
void ReadOwned(const nlohmann::json& json, std::unique_ptr<Base>& value, Context& context) {
    // Null is a value of its own: it drops the object held so far, whereas leaving the key out of
    // the surrounding struct keeps it.
    if (json.is_null()) {
        value.reset();
        return;
    }
    const std::string& baseName = Reflect::ShortTypeName<Base>();
    const auto what = [&] { return "a " + baseName + " {\"type\": ..., \"fields\": {...}}"; };
    if (!json.is_object()) Expected(context, what() + ", or null", json);
    // Checked before the type is looked up, so a misspelt "type" is reported as an unknown key
    // rather than as a missing type.
    if constexpr (Context::kRejectUnknownKeys) {
        for (const auto& [key, item] : json.items()) {
            if (key == "type" || key == "fields") continue;
            JsonPathStep step(context.Path(), std::string_view(key));
            context.Fail("unknown key '" + key + "' in " + what() + " (allowed: type, fields)");
        }
    }
    const auto type = json.find("type");
    // Reported at the object itself, since there is no "type" entry for the path to point at.
    if (type == json.end()) context.Fail(what() + " names its type under \"type\"");
    const Subtype<Base>* subtype = nullptr;
    {
        // The inner block ends this step before "fields" is entered; otherwise the path of a
        // faulty field would run through "type".
        JsonPathStep step(context.Path(), std::string_view("type"));
        if (!type->is_string()) Expected(context, "the name of a " + baseName + " type", *type);
        const SubtypeRegistry<Base>& registry = SubtypeRegistry<Base>::Get();
        const std::string& name = type->template get_ref<const std::string&>();
        subtype = registry.Find(name);
        if (!subtype) context.Fail(registry.Refusal(name));
    }
    // Compares the type of the object actually held, not the declared base. If the field holds one
    // subtype and the JSON names another, the old object is replaced and its values are lost.
    if (!value || std::type_index(typeid(*value)) != subtype->type) value = subtype->create();
    // "fields" may be left out: a new object then keeps the values it was created with, and an
    // existing one stays as it is.
    if (const auto fields = json.find("fields"); fields != json.end()) {
        JsonPathStep step(context.Path(), std::string_view("fields"));
        const JsonLayer<Context> layer{&*fields, &context};
        // The value is known here only as its base, so the subtype supplies the reader that knows
        // its real fields. It takes a span of layers, hence the single layer wrapped as one.
        subtype->template Reader<Context>()(*value, std::span<const JsonLayer<Context>>(&layer, 1));
    }
}

// Picks one branch at compile time; the others are discarded for that type. The order matters
// where a type could fit several tests, so bool is settled before the integers.
template <class Context, class T>
void ReadValue(const nlohmann::json& json, T& value, Context& context) {
    using namespace Reflect;
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) Expected(context, "true or false", json);
        value = json.get<bool>();
    } else if constexpr (Integer<T>) {
        ReadInteger(json, value, context);
    } else if constexpr (Enumeration<T>) {
        // Enumerations are read as their underlying integer, and only that integer's range is
        // checked: a number without a named enumerator is accepted.
        std::underlying_type_t<T> raw{};
        ReadInteger(json, raw, context);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Expected(context, "a number", json);
        value = static_cast<T>(json.get<double>());
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) Expected(context, "a string", json);
        value = json.get_ref<const std::string&>();
    } else if constexpr (ColorField<T>) {
        // Starts from the current channels, so a colour that gives only some of them keeps the
        // rest.
        std::array<float, 4> channels{value.r, value.g, value.b, value.a};
        ReadComponents(json, channels, kColorChannels, "a colour {r, g, b, a}", context);
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else if constexpr (GlmVector<T>) {
        // Indexed by the vector's length, from 1 to 4; the empty entry only fills position 0.
        static constexpr const char* what[] = {"", "a vector {x}", "a vector {x, y}", "a vector {x, y, z}",
                                               "a vector {x, y, z, w}"};
        std::array<float, T::length()> axes{};
        // Goes through floats whatever the element type, so a vector of integers has its
        // components converted to float and back.
        for (glm::length_t i = 0; i < T::length(); ++i) axes[i] = static_cast<float>(value[i]);
        ReadComponents(json, axes, kVectorAxes, what[T::length()], context);
        for (glm::length_t i = 0; i < T::length(); ++i) value[i] = static_cast<typename T::value_type>(axes[i]);
    } else if constexpr (GlmQuat<T>) {
        std::array<float, 4> parts{value.x, value.y, value.z, value.w};
        ReadComponents(json, parts, kVectorAxes, "a quaternion {x, y, z, w}", context);
        // The glm constructor takes w first, while the array holds x, y, z, w: parts {0, 0, 0, 1}
        // become quat(1, 0, 0, 0), the identity.
        value = glm::quat(parts[3], parts[0], parts[1], parts[2]);
    } else if constexpr (VectorField<T>) {
        if (!json.is_array()) Expected(context, "a list", json);
        // Sized first: content keeps the addresses of elements until references resolve.
        value.clear();
        // After the clear, all elements are new, so a list replaces the old one entirely and an
        // element's missing keys get defaults, not values from the former list.
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            JsonPathStep step(context.Path(), i);
            // A std::vector<bool> hands out proxies instead of real references, so the element is
            // read into a local and then stored.
            if constexpr (std::same_as<typename T::value_type, bool>) {
                bool element = false;
                ReadValue(json[i], element, context);
                value[i] = element;
            } else {
                ReadValue(json[i], value[i], context);
            }
        }
    } else if constexpr (OwnedField<T>) {
        ReadOwned(json, value, context);
    } else if constexpr (HandleField<T>) {
        context.ReadHandle(json, value);
    } else if constexpr (TemplateField<T>) {
        context.ReadTemplate(json, value);
    } else if constexpr (Described<T>) {
        // A struct read on its own is the one-layer case of the merge.
        const JsonLayer<Context> layer{&json, &context};
        ReadLayers(std::span<const JsonLayer<Context>>(&layer, 1), value);
    } else {
        static_assert(kUnsupportedField<T>, "this field type cannot be read from JSON (a struct needs BOOST_DESCRIBE_STRUCT after it, at namespace scope)");
    }
}

// Merges the layers into one object, field by field. With {"speed": 5} over {"speed": 3, "name":
// "a"}, speed is found twice and becomes 5, while name comes from the second layer. A field that
// no layer has keeps its value.
template <class Context, class T>
void ReadLayers(std::span<const JsonLayer<Context>> layers, T& object) {
    const std::string& typeName = Reflect::ShortTypeName<T>();
    std::array<std::size_t, kMaxLayers> matched{};
    // All layers are checked before the first field is written, because the lookups below need
    // objects.
    for (const auto& layer : layers)
        if (!layer.value->is_object()) Expected(*layer.context, "an object with the fields of " + typeName, *layer.value);

    Reflect::ForEachField(object, [&](std::string_view name, auto& field) {
        std::array<JsonLayer<Context>, kMaxLayers> found{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto it = layers[i].value->find(name);
            if (it == layers[i].value->end()) continue;
            // Counted for each layer that has the key, even when an earlier layer wins, so that an
            // overridden field is not taken for an unknown one below.
            ++matched[i];
            // Packed in layer order, so found[0] is the winner.
            found[count++] = {&*it, layers[i].context};
        }
        if (count == 0) return;
        // All layers that have the field step down together, since a nested merge may report a
        // problem in any of them.
        for (std::size_t i = 0; i < count; ++i) found[i].context->Path().Push(name);
        using Field = std::remove_cvref_t<decltype(field)>;
        // Only structs merge. Any other field, lists included, is taken whole from the first layer
        // that has it, and the values it hides are not checked.
        if constexpr (Reflect::Described<Field>)
            ReadLayers(std::span<const JsonLayer<Context>>(found.data(), count), field);
        else
            ReadValue(*found[0].value, field, *found[0].context);
        for (std::size_t i = 0; i < count; ++i) found[i].context->Path().Pop();
    });

    if constexpr (Context::kRejectUnknownKeys) {
        const auto& names = Reflect::FieldNames<T>();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // Field names found equal keys present, so this layer has nothing unknown and the
            // search is skipped.
            if (matched[i] == layers[i].value->size()) continue;
            for (const auto& [key, item] : layers[i].value->items()) {
                bool known = false;
                for (auto name : names) known = known || key == name;
                if (known) continue;
                std::string list;
                // Lists the valid names, so that the message itself shows what a misspelt key
                // could have been.
                for (auto name : names) list += (list.empty() ? "" : ", ") + std::string(name);
                JsonPathStep step(layers[i].context->Path(), std::string_view(key));
                layers[i].context->Fail("unknown field '" + key + "' of " + typeName +
                                        (list.empty() ? " (it has no fields)" : " (its fields: " + list + ")"));
            }
        }
    }
}

}  // namespace JsonRead
}  // namespace Engine

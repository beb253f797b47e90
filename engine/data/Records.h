#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonPath.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldWalk.h"
#include "engine/reflect/SubtypeRegistry.h"

// Records: saved player data and remote tuning, as JSON. Writing is compact, with keys in
// declaration order, enumerations as integers, colours as {r, g, b, a} and vectors as
// {x, y, z}. Reading is lenient: unknown keys are ignored and missing keys keep the record's
// current values. References (handles, templates) belong to content and are never written.
namespace Engine::Records {

// The outcome of a read: empty when the text was read, else what went wrong and where.
struct ReadResult {
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

template <class T>
nlohmann::ordered_json ToJson(const T& value);

template <class T>
std::string Write(const T& record) {
    return ToJson(record).dump();
}

// Reads the text into record. On an error nothing throws: the result says what was wrong and
// where, and record may be partly read (callers start again from a fresh record).
template <class T>
ReadResult Read(std::string_view text, T& record);

// Implementation.

// A float as the shortest decimal that reads back as the same float ("0.035", not
// "0.035000000149011612").
double ShortestDouble(float value);

// An owned object as {"type": ..., "fields": {...}}, or null. An object of an unregistered type
// cannot be read back: it is logged and written as null.
template <class Base>
nlohmann::ordered_json WriteOwned(const std::unique_ptr<Base>& value) {
    if (!value) return nullptr;
    const std::type_index type(typeid(*value));
    const Subtype<Base>* subtype = SubtypeRegistry<Base>::Get().Find(type);
    if (!subtype) {
        Log::Get().Error("[Records] a " + Reflect::ShortTypeName<Base>() + " of the unregistered type " +
                         Reflect::ShortName(boost::core::demangle(type.name())) + " is written as null");
        return nullptr;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["type"] = subtype->name;
    out["fields"] = subtype->writeRecord(*value);
    return out;
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    using namespace Reflect;
    if constexpr (std::same_as<T, bool> || Integer<T> || std::same_as<T, std::string> || std::same_as<T, double>) {
        return value;
    } else if constexpr (Enumeration<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::same_as<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (ColorField<T>) {
        return {{"r", ShortestDouble(value.r)}, {"g", ShortestDouble(value.g)},
                {"b", ShortestDouble(value.b)}, {"a", ShortestDouble(value.a)}};
    } else if constexpr (GlmVector<T>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (glm::length_t i = 0; i < T::length(); ++i) out[kVectorAxes[i]] = ToJson(value[i]);
        return out;
    } else if constexpr (GlmQuat<T>) {
        return {{"x", ShortestDouble(value.x)}, {"y", ShortestDouble(value.y)},
                {"z", ShortestDouble(value.z)}, {"w", ShortestDouble(value.w)}};
    } else if constexpr (VectorField<T>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        // Through a const reference of the element type: std::vector<bool> hands out proxies.
        for (const auto& element : value) out.push_back(ToJson(static_cast<const typename T::value_type&>(element)));
        return out;
    } else if constexpr (OwnedField<T>) {
        return WriteOwned(value);
    } else if constexpr (Described<T>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            if constexpr (!ReferenceField<std::remove_cvref_t<decltype(field)>>) out[std::string(name)] = ToJson(field);
        });
        return out;
    } else {
        static_assert(kUnsupportedField<T>, "this field type cannot be written to a record (a struct needs BOOST_DESCRIBE_STRUCT after it, at namespace scope)");
    }
}

// The lenient reading context (see JsonFieldReader.h).
class RecordReader {
public:
    static constexpr bool kRejectUnknownKeys = false;
    JsonPath& Path() { return m_path; }
    [[noreturn]] void Fail(std::string_view problem) const;
    template <class U>
    void ReadHandle(const nlohmann::json&, U&) {}
    void ReadTemplate(const nlohmann::json&, TemplateRef&) {}

private:
    JsonPath m_path;
};

// Parses the text; false (with the reason in error) when it is not JSON.
bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
// Runs a read, turning its failure into a message.
ReadResult Guarded(const std::function<void()>& read);

template <class T>
ReadResult Read(std::string_view text, T& record) {
    nlohmann::json json;
    std::string error;
    if (!Parse(text, json, error)) return {error};
    return Guarded([&] {
        RecordReader reader;
        JsonRead::ReadValue(json, record, reader);
    });
}

}  // namespace Engine::Records

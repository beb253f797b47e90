#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Reflect {

struct FieldOps;

// How a field is meant to be used. Designer fields are set by content and records; run-time
// state is filled by the game while it runs (content naming it is an error); read-only fields
// are shown by inspectors but not edited there.
enum class FieldFlags : std::uint8_t { Designer = 0, RunTimeState = 1, ReadOnly = 2 };

constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(FieldFlags flags, FieldFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

// What a field's declaration says of it beyond its type (see ENGINE_NOTE in FieldNote.h).
struct FieldNote {
    std::string_view doc;   // one line: what the value means
    std::string_view unit;  // "s", "m/s", "%"; empty when it has none
    FieldFlags flags = FieldFlags::Designer;
};

// One field of a described type: where it sits in the object and the operations of its kind.
struct Field {
    std::string_view name;  // as files spell it ("m_Damage")
    std::ptrdiff_t offset;  // from the start of the object the table describes
    const FieldOps* ops;
    FieldNote note;

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

// The fields of one described type, built once: those of its described bases first, then its
// own, each list in declaration order. Readers, writers, copiers and inspectors all walk this.
struct FieldTable {
    std::string typeName;  // the class name without namespaces
    std::vector<Field> fields;
    // Some field holds a reference or an owned object, so copies walk it instead of assigning.
    bool deep = false;
    // Some name is declared twice (a derived type's field hiding a base's).
    bool repeatsNames = false;

    const Field* Find(std::string_view name) const;
    std::vector<std::string_view> Names() const;
    // "m_A, m_B": for messages that list what a type accepts.
    std::string NameList() const;

    // Used while building: a base's fields at the base's place in this type, then one own field.
    void AppendBase(const FieldTable& base, std::ptrdiff_t baseOffset);
    void Append(Field field);
};

}  // namespace Engine::Reflect

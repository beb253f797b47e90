#pragma once

#include <cstddef>

#include "engine/reflect/FieldTable.h"

// A note on one described field, written in the class right after the field's declaration; the
// field table carries it to content errors, the validator and inspectors:
//     float m_BaseShootInterval = 0.5f;
//     ENGINE_NOTE(WeaponController2, m_BaseShootInterval, "seconds between two shots at fire rate 1", "s")
//     std::vector<Engine::Handle<BaseWeapon>> m_Weapons;
//     ENGINE_STATE(WeaponController2, m_Weapons, "the carried weapons, in spawn-point order")
// A run-time state field is filled by the game; content that names it is refused.
#define ENGINE_NOTE(Class, field, doc, unit) \
    ENGINE_FIELD_NOTE_(Class, field, (::Engine::Reflect::FieldNote{doc, unit, ::Engine::Reflect::FieldFlags::Designer}))
#define ENGINE_STATE(Class, field, doc) \
    ENGINE_FIELD_NOTE_(Class, field, (::Engine::Reflect::FieldNote{doc, "", ::Engine::Reflect::FieldFlags::RunTimeState}))

// A hidden friend found by argument lookup on Class**, keyed by the field's name: accessible from
// any access section, and it names the field, so a typo does not compile.
#define ENGINE_FIELD_NOTE_(Class, field, note)                                                       \
    friend constexpr ::Engine::Reflect::FieldNote EngineFieldNote(Class**,                            \
                                                                  ::Engine::Reflect::NoteKey<#field>) { \
        static_assert(sizeof(&Class::field) > 0);                                                     \
        return note;                                                                                  \
    }

namespace Engine::Reflect {

// A field name as a template argument.
template <std::size_t N>
struct FixedName {
    char text[N] = {};
    constexpr FixedName() = default;
    constexpr FixedName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = name[i];
    }
};

template <FixedName Name>
struct NoteKey {};

// The note of T's field described by D (a Boost.Describe member descriptor), or a plain
// designer field's note when the class gives none.
template <class T, class D>
constexpr FieldNote NoteOf() {
    constexpr std::size_t length = [] {
        std::size_t n = 0;
        while (D::name[n] != '\0') ++n;
        return n;
    }();
    constexpr FixedName<length + 1> name = [] {
        FixedName<length + 1> out;
        for (std::size_t i = 0; i < length; ++i) out.text[i] = D::name[i];
        return out;
    }();
    if constexpr (requires { EngineFieldNote(static_cast<T**>(nullptr), NoteKey<name>{}); })
        return EngineFieldNote(static_cast<T**>(nullptr), NoteKey<name>{});
    else
        return FieldNote{};
}

}  // namespace Engine::Reflect

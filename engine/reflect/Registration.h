#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/object/Object.h"
#include "engine/reflect/FieldTableOf.h"
#include "engine/reflect/SubtypeRegistry.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

// Registers a described component or data-asset type under its class name, so that content
// files can create it and set its fields, and run-time copies can copy them. Use once per type,
// at namespace scope in its .cpp:
//     ENGINE_REGISTER_COMPONENT(Engine::BoxCollider)
//     ENGINE_REGISTER_ASSET(Tarnel::Data::PlayerData)
// The type's fields are those listed with BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_STRUCT (a type
// without a description has no fields), with the notes of FieldNote.h. It needs a default
// constructor. Registration only builds the type's field table: every reader, writer and copier
// is a loop over tables, compiled once in engine/reflect.
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_TYPE_(Type, ::Engine::TypeKind::Component, __COUNTER__)
// A data asset can also be held by a field owning a base of it (std::unique_ptr<Base>).
#define ENGINE_REGISTER_ASSET(Type)                                   \
    ENGINE_REGISTER_TYPE_(Type, ::Engine::TypeKind::Asset, __COUNTER__) \
    ENGINE_REGISTER_SUBTYPE_(Type, __COUNTER__)
// A described class that is neither a component nor a data asset, made by the field that owns it:
// a std::unique_ptr<Base> (or a list of them) of any described base it derives from publicly,
// or of itself. In content and records: {"type": "ScaleFeedback", "fields": {...}}.
//     ENGINE_REGISTER_TYPE(Engine::ScaleFeedback)
#define ENGINE_REGISTER_TYPE(Type) ENGINE_REGISTER_SUBTYPE_(Type, __COUNTER__)

#define ENGINE_REGISTER_CAT_(a, b) a##b
#define ENGINE_REGISTER_NAME_(counter) ENGINE_REGISTER_CAT_(engineTypeRegistration_, counter)
#define ENGINE_REGISTER_SUBTYPE_(Type, counter)                                                  \
    namespace {                                                                                 \
    const ::Engine::SubtypeRegistration<Type> ENGINE_REGISTER_NAME_(counter){#Type};            \
    }
#define ENGINE_REGISTER_TYPE_(Type, Kind, counter)                                              \
    namespace {                                                                                 \
    const ::Engine::TypeRegistration ENGINE_REGISTER_NAME_(counter){                            \
        ::Engine::DescribeType<Type, Kind>(#Type)};                                             \
    }

namespace Engine {

class Component;
class DataAsset;

template <class T, TypeKind Kind>
TypeInfo DescribeType(std::string_view spelledName) {
    if constexpr (Kind == TypeKind::Component)
        static_assert(std::is_base_of_v<Component, T>, "ENGINE_REGISTER_COMPONENT needs a Component");
    else
        static_assert(std::is_base_of_v<DataAsset, T>, "ENGINE_REGISTER_ASSET needs a DataAsset");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered type must be concrete, with a default constructor");
    return TypeInfo{
        Reflect::ShortName(spelledName),
        Kind,
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
        [](Object& object) -> void* { return static_cast<T*>(&object); },
        &Reflect::FieldTableOf<T>,
    };
}

// A registration made during static initialisation.
struct TypeRegistration {
    explicit TypeRegistration(TypeInfo info) { TypeRegistry::Get().Register(std::move(info)); }
};

// Enters T in the subtype registry of Ancestor and of each described public base above it.
template <class T, class Ancestor>
void RegisterSubtypeOf(const std::string& name) {
    SubtypeRegistry<Ancestor>::Get().Add(Subtype<Ancestor>{
        name,
        std::type_index(typeid(T)),
        []() -> std::unique_ptr<Ancestor> { return std::make_unique<T>(); },
        [](Ancestor& object) -> void* { return static_cast<T*>(&object); },
        &Reflect::FieldTableOf<T>,
    });
    if constexpr (Reflect::Described<Ancestor>) {
        namespace bd = boost::describe;
        boost::mp11::mp_for_each<bd::describe_bases<Ancestor, bd::mod_public>>(
            [&](auto base) { RegisterSubtypeOf<T, typename decltype(base)::type>(name); });
    }
}

template <class T>
struct SubtypeRegistration {
    explicit SubtypeRegistration(std::string_view spelledName) {
        static_assert(!std::is_base_of_v<Component, T>, "a component is registered with ENGINE_REGISTER_COMPONENT");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "a registered type must be concrete, with a default constructor");
        RegisterSubtypeOf<T, T>(Reflect::ShortName(spelledName));
    }
};

}  // namespace Engine

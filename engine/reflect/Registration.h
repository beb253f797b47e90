#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/data/ContentReader.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/FieldWalk.h"
#include "engine/reflect/TypeName.h"
#include "engine/reflect/TypeRegistry.h"

// Registers a described component or data-asset type under its class name, so that content
// files can create it and set its fields, and run-time copies can copy them. Use once per type,
// at namespace scope in its .cpp:
//     ENGINE_REGISTER_COMPONENT(Engine::BoxCollider)
//     ENGINE_REGISTER_ASSET(Tarnel::Data::PlayerData)
// The type's fields are those listed with BOOST_DESCRIBE_CLASS / BOOST_DESCRIBE_STRUCT (a type
// without a description has no fields). It needs a default constructor.
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_TYPE_(Type, ::Engine::TypeKind::Component, __COUNTER__)
#define ENGINE_REGISTER_ASSET(Type) ENGINE_REGISTER_TYPE_(Type, ::Engine::TypeKind::Asset, __COUNTER__)

#define ENGINE_REGISTER_CAT_(a, b) a##b
#define ENGINE_REGISTER_NAME_(counter) ENGINE_REGISTER_CAT_(engineTypeRegistration_, counter)
#define ENGINE_REGISTER_TYPE_(Type, Kind, counter)                                              \
    namespace {                                                                                 \
    const ::Engine::TypeRegistration ENGINE_REGISTER_NAME_(counter){                            \
        ::Engine::DescribeType<Type, Kind>(#Type)};                                             \
    }

namespace Engine {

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
        [](Object& target, std::span<const JsonLayer<ContentReader>> layers) {
            JsonRead::ReadLayers(layers, static_cast<T&>(target));
        },
        [](const Object& from, Object& to, const Reflect::ObjectRemap* remap) {
            Reflect::CopyFields(static_cast<const T&>(from), static_cast<T&>(to), remap);
        },
        &Reflect::FieldNames<T>,
    };
}

// A registration made during static initialisation.
struct TypeRegistration {
    explicit TypeRegistration(TypeInfo info) { TypeRegistry::Get().Register(std::move(info)); }
};

}  // namespace Engine

/*
 * Copies described objects field by field, choosing the treatment at compile time from each
 * field's type. CopyFields passes pairs of fields to CopyValue, which recurses into records and
 * into vectors that need it, hands owned fields to CopyOwned and assigns the rest. The remap
 * travels along, so handles nested inside records and lists can be redirected from source objects
 * to their copies.
 */
#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/object/Object.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldWalk.h"
#include "engine/reflect/ObjectRemap.h"
#include "engine/reflect/SubtypeRegistry.h"

namespace Engine::Reflect {

// An owned object is copied deeply: a new object of the source's own type, its fields copied.
template <class Base>
void CopyOwned(const std::unique_ptr<Base>& from, std::unique_ptr<Base>& to, const ObjectRemap* remap) {
    if (!from) {
        to.reset();
        return;
    }
    // Looks the type up by the object's runtime type, so a derived object is not sliced to Base.
    const std::type_index type(typeid(*from));
    const Subtype<Base>* subtype = SubtypeRegistry<Base>::Get().Find(type);
    if (!subtype) {
        Log::Get().Error("[Reflect] a " + ShortTypeName<Base>() + " of the unregistered type " +
                         ShortName(boost::core::demangle(type.name())) +
                         " cannot be copied; the copy holds none (register it with ENGINE_REGISTER_TYPE)");
        to.reset();
        return;
    }
    // An existing target of the same type is kept and overwritten, so its address and any
    // undescribed members survive.
    if (!to || std::type_index(typeid(*to)) != type) to = subtype->create();
    subtype->copyFields(*from, *to, remap);
}

template <class T>
void CopyValue(const T& from, T& to, const ObjectRemap* remap) {
    if constexpr (HandleField<T>) {
        using Target = std::remove_cvref_t<decltype(*from.Get())>;
        Target* target = from.Get();
        if (remap && target) {
            const Object* asObject = nullptr;
            if constexpr (std::is_base_of_v<Object, Target>)
                asObject = target;
            else
                asObject = dynamic_cast<const Object*>(target);
            // A target not in the remap lies outside the copied set and falls through to plain
            // assignment.
            if (const auto it = remap->find(asObject); it != remap->end()) {
                if constexpr (std::is_base_of_v<Object, Target>)
                    to = static_cast<Target*>(it->second);
                else
                    to = dynamic_cast<Target*>(it->second);
                return;
            }
        }
        to = from;
    } else if constexpr (OwnedField<T>) {
        CopyOwned(from, to, remap);
    } else if constexpr (Described<T>) {
        // Nested records may hold handles deep inside, so they are walked rather than assigned.
        ForEachFieldPair(from, to, [&](std::string_view, const auto& a, auto& b) { CopyValue(a, b, remap); });
    } else if constexpr (VectorField<T>) {
        // Handles, records and owned pointers need a per-element walk; a vector of int is assigned
        // whole.
        if constexpr (ReferenceField<T> || Described<typename T::value_type> || OwnedField<typename T::value_type>) {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
        } else {
            to = from;
        }
    } else {
        to = from;
    }
}

// Copies every described field of `from` into `to`.
template <class T>
void CopyFields(const T& from, T& to, const ObjectRemap* remap) {
    ForEachFieldPair(from, to, [&](std::string_view, const auto& a, auto& b) { CopyValue(a, b, remap); });
}

}  // namespace Engine::Reflect

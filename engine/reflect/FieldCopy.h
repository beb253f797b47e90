#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/object/Object.h"
#include "engine/reflect/FieldWalk.h"

namespace Engine::Reflect {

// Maps objects of a copied hierarchy (and their components) to their copies, so that a copy's
// references to its own parts point into the copy; references to anything else stay as they were.
using ObjectRemap = std::unordered_map<const Object*, Object*>;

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
            if (const auto it = remap->find(asObject); it != remap->end()) {
                if constexpr (std::is_base_of_v<Object, Target>)
                    to = static_cast<Target*>(it->second);
                else
                    to = dynamic_cast<Target*>(it->second);
                return;
            }
        }
        to = from;
    } else if constexpr (Described<T>) {
        // Nested records may hold handles deep inside, so they are walked rather than assigned.
        ForEachFieldPair(from, to, [&](std::string_view, const auto& a, auto& b) { CopyValue(a, b, remap); });
    } else if constexpr (VectorField<T>) {
        if constexpr (ReferenceField<T> || Described<typename T::value_type>) {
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

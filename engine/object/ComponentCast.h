#pragma once

#include <typeinfo>
#include <unordered_set>

#include "engine/object/Component.h"

namespace Engine {

// dynamic_cast<T*> of a component, remembering for each concrete type that it is not a T. The
// lookups by type (GetComponent, FindAll) ask every component they pass every frame, most of
// them are misses, and a missed dynamic_cast compares type names all along the hierarchy. A hit
// still goes through dynamic_cast: T may be an interface beside Component.
template <class T>
T* ComponentCast(Component* component) {
    thread_local std::unordered_set<const std::type_info*> notOfType;
    const std::type_info* type = &typeid(*component);
    if (notOfType.contains(type)) return nullptr;
    T* cast = dynamic_cast<T*>(component);
    if (!cast) notOfType.insert(type);
    return cast;
}

}  // namespace Engine

#pragma once

#include "engine/object/Component.h"
#include "engine/object/ComponentKind.h"

namespace Engine {

namespace ComponentCastDetail {

// The first question of a class about T: answered by dynamic_cast and remembered. Kept out of
// line so that the checks the lookups make by the thousand stay a few instructions at each call.
template <class T>
[[gnu::noinline]] T* Learn(Component* component, ComponentKind& kind, std::size_t slot) {
    T* cast = dynamic_cast<T*>(component);
    kind.Remember(slot, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : ComponentKind::kNotOfType);
    return cast;
}

}  // namespace ComponentCastDetail

// dynamic_cast<T*> of a component, answered from its class's kind after the first time: the
// lookups by type (GetComponent, FindAll) ask every component they pass, most of them are
// misses, and a missed dynamic_cast compares type names all along the hierarchy. The offset of
// T inside the class is the same for every object of that class, so a hit is an addition; T may
// be an interface beside Component.
template <class T>
inline T* ComponentCast(Component* component) {
    ComponentKind& kind = component->Kind();
    const std::size_t slot = ComponentKind::SlotOf<T>();
    const std::ptrdiff_t offset = kind.Offset(slot);
    if (offset == ComponentKind::kNotOfType) return nullptr;
    if (offset != ComponentKind::kUnknown) [[likely]]
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    return ComponentCastDetail::Learn<T>(component, kind, slot);
}

}  // namespace Engine

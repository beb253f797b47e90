/*
 * Keeps one ComponentKind per concrete class and numbers the types that lookups ask about. Those
 * numbers index each kind's table of offsets.
 */
#include "engine/object/ComponentKind.h"

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace Engine {

namespace {
// Guards both the map of kinds and the slot counter.
std::mutex g_componentKindsMutex;
}  // namespace

ComponentKind& ComponentKind::Of(const std::type_info& type) {
    // Asked once per component; the kinds live for the whole program.
    static std::map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    const std::lock_guard lock(g_componentKindsMutex);
    auto& kind = kinds[std::type_index(type)];
    if (!kind) kind = std::make_unique<ComponentKind>();
    return *kind;
}

std::size_t ComponentKind::NextSlot() {
    static std::size_t next = 0;
    const std::lock_guard lock(g_componentKindsMutex);
    return next++;
}

void ComponentKind::Remember(std::size_t slot, std::ptrdiff_t offset) {
    // Skipped slots must read kUnknown: if slot 5 comes first, 0 to 4 are still to be asked.
    if (slot >= m_offsets.size()) m_offsets.resize(slot + 1, kUnknown);
    m_offsets[slot] = offset;
}

}  // namespace Engine

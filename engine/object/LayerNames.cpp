/*
 * Stores one name per layer and looks it up in either direction, with an empty string marking an
 * unnamed layer.
 */
#include "engine/object/LayerNames.h"

namespace Engine {

bool LayerNames::Set(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    // With "Player" on layer 8, giving it to 9 fails, while setting it on 8 again succeeds.
    if (const auto existing = Find(name); existing && *existing != layer) return false;
    m_names[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

// Unnamed layers are skipped, so an empty name finds nothing.
std::optional<int> LayerNames::Find(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (!m_names[static_cast<std::size_t>(i)].empty() && m_names[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

const std::string& LayerNames::NameOf(int layer) const {
    // Static, so the reference returned for an out-of-range layer stays valid.
    static const std::string none;
    return layer >= 0 && layer < kCount ? m_names[static_cast<std::size_t>(layer)] : none;
}

std::string LayerNames::List() const {
    std::string list;
    for (int i = 0; i < kCount; ++i)
        if (!m_names[static_cast<std::size_t>(i)].empty())
            list += (list.empty() ? "" : ", ") + m_names[static_cast<std::size_t>(i)] + " (" + std::to_string(i) + ")";
    return list;
}

}  // namespace Engine

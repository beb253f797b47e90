#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/reflect/FieldKinds.h"

namespace Engine {

// A set of layers: bit n stands for layer n of a scene object. Queries and content filters use it.
struct LayerMask {
    std::uint32_t m_Value = 0;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers)
            if (layer >= 0 && layer < 32) mask.m_Value |= 1u << layer;
        return mask;
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((m_Value >> layer) & 1u) != 0; }
    constexpr LayerMask operator~() const { return {~m_Value}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Engine

// Records keep a mask as {"m_Value": bits}; content may also list its layers, by name or
// number (["Player", "Bullet"]), or the layers it leaves out ({"except": ["Player"]}).
template <>
struct Engine::Reflect::CustomFieldOps<Engine::LayerMask> {
    static const FieldOps kOps;
    static constexpr bool kReference = false;
};

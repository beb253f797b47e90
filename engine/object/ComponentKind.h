#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace Engine {

// What the engine has learnt about one concrete component class: for each type a lookup asked
// about, whether the class is one and where that base sits inside it; and which of the frame
// hooks the class leaves to Component (the world stops calling those). Every object of a class
// shares its kind, so a type check is an index into a small table.
class ComponentKind {
public:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotOfType = std::numeric_limits<std::ptrdiff_t>::max();

    // The frame hooks, as bits.
    enum Hook : std::uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4 };

    // The one kind of the class with this type information.
    static ComponentKind& Of(const std::type_info& type);
    // A small number for each type asked about, the same for the whole run.
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::ptrdiff_t Offset(std::size_t slot) const { return slot < m_offsets.size() ? m_offsets[slot] : kUnknown; }
    void Remember(std::size_t slot, std::ptrdiff_t offset);

    bool Lacks(Hook hook) const { return (m_lacking & hook) != 0; }
    void MarkLacking(Hook hook) { m_lacking = static_cast<std::uint8_t>(m_lacking | hook); }

private:
    static std::size_t NextSlot();

    std::vector<std::ptrdiff_t> m_offsets;
    std::uint8_t m_lacking = 0;
};

}  // namespace Engine

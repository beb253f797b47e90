#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {
class Object;
}

namespace Engine::Reflect {

// Maps objects of a copied hierarchy (and their components) to their copies, so that a copy's
// references to its own parts point into the copy; references to anything else stay as they were.
// A flat list sorted on first look-up: a copy adds every pair before it asks, and a bullet's few
// pairs cost one allocation instead of one each.
class ObjectRemap {
public:
    ObjectRemap() = default;
    ObjectRemap(std::initializer_list<std::pair<const Object*, Object*>> pairs) {
        m_pairs.reserve(pairs.size());
        for (const auto& [from, to] : pairs) Add(from, to);
    }

    void Reserve(std::size_t count) { m_pairs.reserve(count); }
    // The first pair added for an object is the one Find gives.
    void Add(const Object* from, Object* to) {
        if (m_sorted && !m_pairs.empty() && !(m_pairs.back().first < from)) m_sorted = false;
        m_pairs.emplace_back(from, to);
    }
    // The copy of from; null when it is not part of the copied hierarchy.
    Object* Find(const Object* from) const {
        if (!m_sorted) {
            // Stable, so that of two pairs for one object the first added stays first.
            std::stable_sort(m_pairs.begin(), m_pairs.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
            m_sorted = true;
        }
        const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), from,
                                         [](const Pair& pair, const Object* key) { return pair.first < key; });
        return it != m_pairs.end() && it->first == from ? it->second : nullptr;
    }

private:
    using Pair = std::pair<const Object*, Object*>;
    mutable std::vector<Pair> m_pairs;
    mutable bool m_sorted = true;
};

}  // namespace Engine::Reflect

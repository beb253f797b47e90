/*
 * Sets parameters by linear search, which keeps keys unique: a=1, b=2, a=3 leaves a=3, b=2.
 */
#include "engine/sdk/ParameterSet.h"

#include <algorithm>

namespace Engine {

ParameterSet& ParameterSet::Set(const std::string& key, Value value) {
    const auto found = std::ranges::find(m_entries, key, &Entry::first);
    if (found != m_entries.end())
        found->second = std::move(value);
    else
        m_entries.emplace_back(key, std::move(value));
    return *this;
}

}  // namespace Engine

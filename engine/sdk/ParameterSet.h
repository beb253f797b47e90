#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// The parameters of an analytics report: keys in the order they were first set, each holding a
// string, a 32-bit integer or a float. Setting a key again replaces its value in place.
class ParameterSet {
public:
    using Value = std::variant<std::string, std::int32_t, float>;
    using Entry = std::pair<std::string, Value>;

    ParameterSet& Set(const std::string& key, Value value);
    ParameterSet& Set(const std::string& key, const char* value) { return Set(key, Value(std::string(value))); }

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Engine

#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

// The values of a remote-configuration source: one JSON object whose members are the keys.
// A string member is the key's value as it is; any other JSON value (an object, a number) is
// given in its compact text, so that records can be written inline in the file.
class RemoteConfigDocument {
public:
    RemoteConfigDocument() = default;
    // Reads the text; on malformed text logs an error naming the source and holds no key.
    static RemoteConfigDocument Parse(const std::string& text, const std::string& sourceName);

    std::optional<std::string> Find(const std::string& key) const;
    std::size_t Size() const { return m_values.size(); }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace Engine

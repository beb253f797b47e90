#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

// The object ids of one content file. A template placed in the file opens a scope of its own,
// reached through the instance's id: "gate/label" is the object "label" inside the instance "gate".
class IdScope {
public:
    // False when the id is taken already.
    bool Add(const std::string& id, SceneObject& object) { return m_objects.emplace(id, &object).second; }
    void AddNested(const std::string& id, const IdScope& scope) { m_nested.emplace(id, &scope); }

    SceneObject* Find(std::string_view path) const;
    // This scope's own ids with their objects (not those of nested scopes), in no set order.
    std::vector<std::pair<std::string, SceneObject*>> Ids() const { return {m_objects.begin(), m_objects.end()}; }
    bool HasNested() const { return !m_nested.empty(); }

private:
    // Finds by string_view without making a string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <class T>
    using Map = std::unordered_map<std::string, T, Hash, std::equal_to<>>;
    Map<SceneObject*> m_objects;
    Map<const IdScope*> m_nested;
};

}  // namespace Engine

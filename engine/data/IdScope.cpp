/*
 * Finds an object by a slash-separated path, one nested scope per step, and returns null as soon
 * as a step is unknown.
 */
#include "engine/data/IdScope.h"

namespace Engine {

SceneObject* IdScope::Find(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        const auto it = m_objects.find(path);
        return it == m_objects.end() ? nullptr : it->second;
    }
    // "a/b/c" looks up "a" here and passes on "b/c".
    const auto it = m_nested.find(path.substr(0, slash));
    return it == m_nested.end() ? nullptr : it->second->Find(path.substr(slash + 1));
}

}  // namespace Engine

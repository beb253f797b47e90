#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

class SceneObject;
class World;

// A named scene: the objects loaded from its file (and those made in it at run time), which
// end with it. A Handle<Scene> reads null once the scene is unloaded.
class Scene final : public Object {
public:
    enum class State { Loading, Loaded, Unloading };

    Scene(std::string name, World& world) : Object(std::move(name)), m_world(&world) {}

    State GetState() const { return m_state; }
    bool IsLoaded() const { return m_state == State::Loaded; }
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class SceneManager;
    World* m_world;
    State m_state = State::Loading;
};

}  // namespace Engine

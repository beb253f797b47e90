#pragma once

#include "engine/handle/Handle.h"
#include "engine/loop/Runtime.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/core/utilities/TypeName.h"

namespace Tarnel::Core::Utilities {

// A scene component of which one instance is reachable from anywhere through T::Instance().
// The designer places it in a scene; code never creates it. The first instance to run its
// creation hook is registered; one that does not register (its hook is replaced) is found by
// the first lookup instead.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The registered instance; when there is none (or it was destroyed), the first active T in
    // the loaded scenes, which is then remembered. Null when none is loaded.
    static T* Instance() {
        if (!instance && Engine::Runtime::Exists())
            instance = Engine::Runtime::Get().GetWorld().template FindFirst<T>();
        return instance.Get();
    }

    // Whether an instance is registered or was found; does not search.
    static bool Exists() { return static_cast<bool>(instance); }

    // Registers this object's T. A second one stays alive but unregistered.
    bool SetInstance() {
        T* own = GetSceneObject().template GetComponent<T>();
        if (instance && instance.Get() != own) {
            Engine::Log::Get().Warning("[SingletonComponent] Instance already set for type " + FullTypeName<T>());
            return false;
        }
        instance = own;
        return true;
    }

    void OnCreated() override { SetInstance(); }

private:
    static inline Engine::Handle<T> instance;
};

}  // namespace Tarnel::Core::Utilities

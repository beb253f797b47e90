#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/handle/Handle.h"
#include "game/core/singleton/AssetFolder.h"

namespace Tarnel::Core::Utilities {

// A data asset of which one instance is reachable through T::Instance(): the first asset of
// type T among everything loaded, after the singletons' resource folder has been loaded once
// for T. Nothing assigns the instance; the design assumes one asset of each such type.
template <class T>
class SingletonScriptableObject : public Engine::DataAsset {
public:
    static T* Instance() {
        if (_instance) return _instance.Get();
        if (!AnyAlive(m_Scriptables)) m_Scriptables = AssetFolder::LoadAll();
        _instance = AssetFolder::FindFirstLoaded<T>();
        return _instance.Get();
    }

protected:
    using Engine::DataAsset::DataAsset;

private:
    // A test or tool that dropped its assets leaves dead handles; those count as not loaded.
    static bool AnyAlive(const std::vector<Engine::Handle<Engine::DataAsset>>& assets) {
        for (const auto& asset : assets)
            if (asset) return true;
        return false;
    }

    static inline Engine::Handle<T> _instance;
    static inline std::vector<Engine::Handle<Engine::DataAsset>> m_Scriptables;
};

}  // namespace Tarnel::Core::Utilities

#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/handle/Handle.h"

namespace Tarnel::Core::Utilities {

// The resource folder the asset singletons resolve from ("Programming/Assets" under the content).
// (Placeholder until the engine's asset library lands: loads and finds nothing yet.)
class AssetFolder {
public:
    static constexpr const char* kPath = "Programming/Assets";

    static std::vector<Engine::Handle<Engine::DataAsset>> LoadAll() { return {}; }

    template <class T>
    static T* FindFirstLoaded() {
        return nullptr;
    }
};

}  // namespace Tarnel::Core::Utilities

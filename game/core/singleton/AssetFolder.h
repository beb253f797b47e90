#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/handle/Handle.h"
#include "engine/loop/Runtime.h"

namespace Tarnel::Core::Utilities {

// The resource folder the asset singletons resolve from, under the run's content.
class AssetFolder {
public:
    static constexpr const char* kPath = "Programming/Assets";

    // Loads the folder (once per run; a bad file is logged by the library and skipped) and
    // returns every loaded asset.
    static std::vector<Engine::Handle<Engine::DataAsset>> LoadAll() {
        if (!Engine::Runtime::Exists()) return {};
        Engine::AssetLibrary& assets = Engine::Runtime::Get().GetAssets();
        assets.LoadFolder(kPath);
        std::vector<Engine::Handle<Engine::DataAsset>> all;
        for (const auto& asset : assets.All()) all.emplace_back(asset.get());
        return all;
    }

    // The first loaded asset of type T, in load order; null when there is none.
    template <class T>
    static T* FindFirstLoaded() {
        return Engine::Runtime::Exists() ? Engine::Runtime::Get().GetAssets().FindFirst<T>() : nullptr;
    }
};

}  // namespace Tarnel::Core::Utilities

#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/object/LayerNames.h"

namespace Engine {

class TemplateLibrary;

// The data assets of the run. Each asset is one file, {"type": ..., "fields": {...}}, named after
// the file without ".json"; a folder is loaded once, and its assets live until the run ends.
class AssetLibrary {
public:
    // The layer names come from the content root's layers.json ({"Player": 8, ...}) when it has one;
    // a bad file is logged and leaves the layers unnamed.
    AssetLibrary(std::filesystem::path contentRoot, const TemplateLibrary& templates);
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    // Loads every asset file under the folder (relative to the content root, sub-folders
    // included, in path order). Loading a folder again does nothing. A bad file is logged with
    // its problem and skipped; the result is false when any file was bad.
    bool LoadFolder(const std::string& folder);
    bool IsLoaded(const std::string& folder) const { return m_loadedFolders.contains(folder); }

    DataAsset* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    template <class T>
    T* FindFirst() const {
        for (const auto& asset : m_assets)
            if (auto* match = dynamic_cast<T*>(asset.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (const auto& asset : m_assets)
            if (auto* match = dynamic_cast<T*>(asset.get())) out.push_back(match);
        return out;
    }
    const std::vector<std::unique_ptr<DataAsset>>& All() const { return m_assets; }
    const LayerNames& Layers() const { return m_layers; }

private:
    std::filesystem::path m_root;
    const TemplateLibrary& m_templates;
    LayerNames m_layers;
    std::set<std::string> m_loadedFolders;
    std::vector<std::unique_ptr<DataAsset>> m_assets;
    std::unordered_map<std::string, DataAsset*> m_byName;
};

}  // namespace Engine

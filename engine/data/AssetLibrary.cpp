/*
 * Loads data assets from JSON files and keeps them under their file names. LoadFolder works in two
 * passes: the first creates and registers the assets while gathering their references, the second
 * resolves those references against the whole library. Problems travel as ContentError up to the
 * constructor or LoadFolder, which log them and carry on.
 */
#include "engine/data/AssetLibrary.h"

#include <algorithm>

#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/data/ContentReader.h"
#include "engine/data/ContentReferences.h"
#include "engine/platform/Log.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// One asset file between the two passes.
struct LoadingAsset {
    std::string file;
    // Gathered while the fields are read and resolved in the second pass. They write into the
    // asset's own handles, so the asset has to stay alive until then.
    ContentReferences references;
    DataAsset* asset = nullptr;
};

// Throws ContentError on a bad file, before anything is registered, so a failed read leaves no
// trace in the library.
std::unique_ptr<DataAsset> ReadAsset(const nlohmann::json& json, LoadingAsset& loading, const LayerNames& layers) {
    ContentReader reader(loading.file, loading.references, nullptr, &layers);
    reader.CheckObject(json, "an asset file {\"type\": ..., \"fields\": {...}}", {"type", "fields"});
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        // Puts "type" on the reader's path, so the error points at that key and not at the whole
        // file.
        JsonPathStep step(reader.Path(), std::string_view("type"));
        reader.Fail("expected the asset's type name as a string");
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    if (!info || info->kind != TypeKind::Asset) {
        JsonPathStep step(reader.Path(), std::string_view("type"));
        reader.Fail(info ? "'" + typeName + "' is a component, not a data asset"
                         : "no data-asset type named '" + typeName + "' is registered");
    }
    std::unique_ptr<Object> object = info->create();
    std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(object.release()));
    // The fields are optional: without them the asset keeps the values it was created with.
    if (const auto fields = json.find("fields"); fields != json.end()) {
        JsonPathStep step(reader.Path(), std::string_view("fields"));
        const JsonLayer layer{&*fields, &reader};
        info->ReadFields(*asset, std::span(&layer, 1));
    }
    return asset;
}

// All or nothing: the first bad entry throws, and the caller's names stay as they were.
LayerNames ReadLayerNames(const std::filesystem::path& file) {
    LayerNames names;
    const nlohmann::json json = ReadContentFile(file);
    if (!json.is_object()) throw ContentError(file.string(), "", "expected an object of layer names and numbers");
    for (const auto& [name, layer] : json.items()) {
        const std::string pointer = "/" + name;
        // The range is checked in 64 bits before the number is narrowed to int. Otherwise
        // 4294967304 could wrap round to 8 and pass as a valid layer.
        if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 || layer.get<std::int64_t>() >= LayerNames::kCount)
            throw ContentError(file.string(), pointer, "expected a layer from 0 to 31");
        // With {"Enemy": 8, "Player": 8}, Enemy takes the layer and the error points at /Player.
        if (!names.NameOf(layer.get<int>()).empty() || !names.Set(layer.get<int>(), name))
            throw ContentError(file.string(), pointer, "layer " + std::to_string(layer.get<int>()) + " is named twice");
    }
    return names;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path contentRoot, const TemplateLibrary& templates)
    : m_root(std::move(contentRoot)), m_templates(templates) {
    const auto file = m_root / "layers.json";
    std::error_code error;
    // An empty root would make the path a bare "layers.json", looked up in the working directory,
    // so it is ruled out first. A missing file is no error.
    if (m_root.empty() || !std::filesystem::exists(file, error)) return;
    try {
        m_layers = ReadLayerNames(file);
    } catch (const ContentError& e) {
        Log::Get().Error("[Assets] " + std::string(e.what()));
    }
}

AssetLibrary::~AssetLibrary() = default;

DataAsset* AssetLibrary::Find(std::string_view name) const {
    const auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

bool AssetLibrary::LoadFolder(const std::string& folder) {
    // The insert both tests and marks. The mark stays when loading reports problems, so a later
    // call returns true without trying again.
    if (!m_loadedFolders.insert(folder).second) return true;
    const auto path = m_root / folder;
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        Log::Get().Error("[Assets] no asset folder " + path.string());
        return false;
    }
    std::vector<std::filesystem::path> files;
    // Whatever stands under a content file's name is listed, so that a folder or a FIFO there is
    // reported rather than passed over.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting settles which of two files with the same
    // name is kept, and the order that FindFirst and FindAll see.
    std::sort(files.begin(), files.end());

    bool ok = true;
    // Logs and remembers the failure without stopping, so one run reports the problems of several
    // files.
    const auto report = [&](const ContentError& e) {
        Log::Get().Error("[Assets] " + std::string(e.what()));
        ok = false;
    };
    // First pass: every asset exists with its plain fields, so that references between the
    // assets of the folder resolve whatever their order.
    std::vector<std::unique_ptr<LoadingAsset>> loading;
    for (const auto& file : files) {
        auto entry = std::make_unique<LoadingAsset>();
        entry->file = file.string();
        try {
            const std::string name = file.stem().string();
            // Sub-folders are not part of the name: a/Jump.json and b/Jump.json collide, and the
            // first in path order stays. Assets from folders loaded earlier count as well.
            if (Find(name)) throw ContentError(entry->file, "", "a data asset named '" + name + "' is loaded already");
            nlohmann::json json = ReadContentFile(file);
            std::unique_ptr<DataAsset> asset = ReadAsset(json, *entry, m_layers);
            JsonText::Release(json);  // leaves first, at a fraction of the library's teardown
            asset->SetName(name);
            entry->asset = asset.get();
            // The raw pointer stays valid because m_assets owns the object on the heap; growing
            // the vector moves only the owning pointers.
            m_byName.emplace(name, asset.get());
            m_assets.push_back(std::move(asset));
            loading.push_back(std::move(entry));
        } catch (const ContentError& e) {
            report(e);
        }
    }
    // Runs only once the files have all been read, so two assets may refer to each other. An asset
    // whose references fail stays registered; only the result turns false.
    for (auto& entry : loading) {
        try {
            entry->references.Resolve(this, &m_templates);
        } catch (const ContentError& e) {
            report(e);
        }
    }
    return ok;
}

}  // namespace Engine

/*
 * Loads template files on first request and keeps the parsed result by name for as long as the
 * library lives. Get fills that cache and notes whether the file places other templates, while
 * RecipeOf hands out a slot that starts null and is filled by its caller.
 */
#include "engine/data/TemplateLibrary.h"

#include "engine/data/ContentFile.h"
#include "engine/data/InstantiateRecipe.h"
#include "engine/reflect/JsonText.h"

namespace Engine {

namespace {

// Descends through "children" arrays only, so a "template" key nested under another key does not
// count.
bool PlacesTemplates(const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    if (entry.contains("template")) return true;
    const auto children = entry.find("children");
    if (children == entry.end() || !children->is_array()) return false;
    for (const auto& child : *children)
        if (PlacesTemplates(child)) return true;
    return false;
}

}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path folder) : m_folder(std::move(folder)) {}

TemplateLibrary::~TemplateLibrary() {
    // The parsed files are the bulk of what a run frees at its end: freed leaves first, at a
    // fraction of the library's own teardown.
    for (auto& [name, file] : m_files) JsonText::Release(file->root);
}

bool TemplateLibrary::Exists(const std::string& name) const {
    if (name.empty()) return false;
    // With an error_code, a file system failure counts as not existing instead of throwing.
    std::error_code ignored;
    return m_files.contains(name) || std::filesystem::is_regular_file(PathOf(name), ignored);
}

const TemplateFile& TemplateLibrary::Get(const std::string& name) {
    // Files are held by pointer, so a returned reference survives later loads.
    if (const auto it = m_files.find(name); it != m_files.end()) return *it->second;
    const auto path = PathOf(name);
    auto file = std::make_unique<TemplateFile>(TemplateFile{path.string(), ReadContentFile(path)});
    file->placesTemplates = PlacesTemplates(file->root);
    return *m_files.emplace(name, std::move(file)).first->second;
}

std::unique_ptr<InstantiateRecipe>& TemplateLibrary::RecipeOf(const std::string& name) { return m_recipes[name]; }

}  // namespace Engine

#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace Engine {

class InstantiateRecipe;

// A template object's file, parsed once: the root object entry and the file's name for messages.
struct TemplateFile {
    std::string file;
    nlohmann::json root;
    // Some entry of it places another template.
    bool placesTemplates = false;
};

// The template objects under the templates folder, named by their path without ".json"
// ("Weapons/Bullet" is <folder>/Weapons/Bullet.json).
class TemplateLibrary {
public:
    explicit TemplateLibrary(std::filesystem::path folder);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    std::filesystem::path PathOf(const std::string& name) const { return m_folder / (name + ".json"); }
    bool Exists(const std::string& name) const;
    // Throws ContentError when the file is missing or not JSON.
    const TemplateFile& Get(const std::string& name);
    // What the named template built the first time it was instantiated (null before): kept here,
    // beside the file it came from, and filled in by Instantiate.
    std::unique_ptr<InstantiateRecipe>& RecipeOf(const std::string& name);

private:
    std::filesystem::path m_folder;
    std::unordered_map<std::string, std::unique_ptr<TemplateFile>> m_files;
    std::unordered_map<std::string, std::unique_ptr<InstantiateRecipe>> m_recipes;
};

}  // namespace Engine

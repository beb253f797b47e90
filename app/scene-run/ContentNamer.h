#pragma once

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace Engine {
class LayerNames;
namespace Reflect {
struct FieldOps;
struct FieldTable;
}  // namespace Reflect
}  // namespace Engine

namespace SceneRun {

// Rewrites the content files so that enumerations, layer masks and object layers read by name
// ("m_Alignment": "MiddleCenter", "m_InteractionLayers": ["Player"], "layer": "UI") instead of
// by number. Values with no name (an unnamed layer, a number outside an enumeration) stay
// numbers; files with nothing to rename are left untouched, byte for byte.
class ContentNamer {
public:
    explicit ContentNamer(std::filesystem::path content) : m_content(std::move(content)) {}

    // Returns the process exit code: 0, or 1 when a file cannot be read or parsed.
    int Run(std::ostream& out);

private:
    bool NameFile(const std::filesystem::path& file, const Engine::LayerNames& layers);
    void NameEntry(nlohmann::ordered_json& entry);
    void NameComponent(nlohmann::ordered_json& component);
    void NameFields(const Engine::Reflect::FieldTable& table, nlohmann::ordered_json& fields);
    void NameValue(const Engine::Reflect::FieldOps& ops, nlohmann::ordered_json& value);

    std::filesystem::path m_content;
    const Engine::LayerNames* m_layers = nullptr;
    int m_renamed = 0;  // values renamed in the file at hand
    std::set<std::string> m_unnamed;  // enumerations met that have no names
};

}  // namespace SceneRun

#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ObjectBuilder.h"

namespace Engine {

class AssetLibrary;
class ContentReader;
class Scene;
class TemplateLibrary;
class World;

// Loads one scene file into its scene over several frames, one step a frame: read and parse the
// file; build the objects, dormant, a batch a frame; resolve the references. The objects wake
// only when Wake is called, once the scene counts as loaded.
class SceneLoad {
public:
    enum class Status { Working, Ready, Failed };
    // Objects built in one frame; the number of frames, not the time, is what stays repeatable.
    static constexpr std::size_t kObjectsPerStep = 500;

    SceneLoad(World& world, const AssetLibrary& assets, TemplateLibrary& templates, std::filesystem::path file,
              Scene& scene);

    Status Step();
    float Progress() const;
    const std::string& Error() const { return m_error; }
    void Wake();

private:
    enum class Phase { Read, Build, Resolve };

    World& m_world;
    std::filesystem::path m_file;
    std::string m_fileName;
    Scene& m_scene;
    ObjectBuilder m_builder;
    std::size_t EntryCount() const { return m_objects ? m_objects->size() : m_spans.size(); }
    nlohmann::json& Entry(std::size_t index);

    ContentReader* m_reader = nullptr;
    // A plain scene file keeps its text and each entry's span; an entry is parsed just before it is
    // built and freed just after, so that only one entry's tree exists at a time. Any other file is
    // parsed whole (m_document), for the library's own word on what is wrong with it.
    std::string m_text;
    std::vector<std::string_view> m_spans;
    nlohmann::json m_entry;
    nlohmann::json m_document;
    nlohmann::json* m_objects = nullptr;
    std::size_t m_next = 0;
    Phase m_phase = Phase::Read;
    std::string m_error;
};

}  // namespace Engine

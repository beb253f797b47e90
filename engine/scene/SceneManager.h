#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperation.h"

namespace Engine {

class AssetLibrary;
class SceneLoad;
class TemplateLibrary;
class World;

// The named scenes of the run, read from <scenes folder>/<Name>.json. Loads and unloads are
// queued and run one after the other, a step each frame in the frame's last phase (Advance);
// each reports its progress through the operation it returns.
//
// Positions: the loaded scenes in the order their loads completed (the boot scene is 0, the
// user-interface scene 1, a level 2). A scene leaves the positions as soon as its unload is
// asked for, and joins them when its load completes, just before its objects wake.
class SceneManager {
public:
    using Operation = std::shared_ptr<const SceneOperation>;

    SceneManager(World& world, const AssetLibrary& assets, TemplateLibrary& templates,
                 std::filesystem::path scenesFolder);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Beside the loaded scenes. Takes a few frames; the objects' creation hooks run when it completes.
    Operation Load(const std::string& name);
    // Unloads every loaded scene (as the queue reaches it), then loads this one.
    Operation LoadAlone(const std::string& name);
    // Destroys the scene's objects over a few frames. Fails at once when no such scene is loaded.
    Operation Unload(const std::string& name);
    Operation Unload(Scene& scene);
    // An empty scene made by code, loaded at once.
    Scene& CreateScene(const std::string& name);

    int SceneCount() const { return static_cast<int>(m_loaded.size()); }
    Scene* SceneAt(int position) const;
    // The first loaded scene of that name.
    Scene* Find(const std::string& name) const;
    bool Exists(const std::string& name) const;

    // Where objects made at run time go unless parented. The first loaded scene becomes active;
    // when the active scene unloads, the scene at position 0 takes over.
    Scene* ActiveScene() const { return m_active; }
    bool SetActiveScene(Scene& scene);

    // The frame's last phase: one step of the operation at the front of the queue.
    void Advance();

private:
    struct Job;
    // Objects destroyed in one frame of an unload.
    static constexpr std::size_t kRootsPerStep = 500;

    Operation Enqueue(std::unique_ptr<Job> job);
    Operation Failed(const std::string& name, const std::string& error);
    bool StepJob(Job& job);
    bool StepUnload(Job& job);
    bool StepLoad(Job& job);
    void BeginUnload(Scene& scene);
    void Remove(Scene& scene);
    void SetActive(Scene* scene);

    World& m_world;
    const AssetLibrary& m_assets;
    TemplateLibrary& m_templates;
    std::filesystem::path m_folder;
    std::vector<std::unique_ptr<Scene>> m_scenes;  // every scene, whatever its state
    std::vector<Scene*> m_loaded;
    Scene* m_active = nullptr;
    std::deque<std::unique_ptr<Job>> m_queue;
};

}  // namespace Engine

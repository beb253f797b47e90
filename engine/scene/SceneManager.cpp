/*
 * Runs scene loads and unloads as queued jobs: a public call builds a Job and hands back its
 * shared operation, and each Advance gives one step to the front job until that job reports it is
 * finished. m_scenes owns the scenes in every state, while m_loaded only points at the usable
 * ones, so a scene being filled or emptied cannot be found by name or position. CreateScene
 * bypasses the queue.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoad.h"

namespace Engine {

// One queued operation: unloads first (one scene, or every scene for a load alone), then a load.
struct SceneManager::Job {
    std::shared_ptr<SceneOperation> operation;
    std::string loadName;                // empty when nothing is loaded
    bool unloadAll = false;              // a load alone: every loaded scene, taken when the job starts
    bool started = false;
    std::vector<Handle<Scene>> unloads;  // scenes still to empty
    std::size_t unloadObjects = 0;       // objects in them when the job started
    // Points into m_scenes, which owns the scene; set by the first load step.
    Scene* loading = nullptr;
    std::unique_ptr<SceneLoad> load;
};

SceneManager::SceneManager(World& world, const AssetLibrary& assets, TemplateLibrary& templates,
                           std::filesystem::path scenesFolder)
    : m_world(world), m_assets(assets), m_templates(templates), m_folder(std::move(scenesFolder)) {}

// The world must drop its pointer first, because the scenes are freed with the members after this
// body.
SceneManager::~SceneManager() { m_world.SetDefaultScene(nullptr); }

Scene* SceneManager::SceneAt(int position) const {
    return position >= 0 && position < SceneCount() ? m_loaded[static_cast<std::size_t>(position)] : nullptr;
}

// Names need not be unique, since neither Load nor CreateScene checks for an existing one.
Scene* SceneManager::Find(const std::string& name) const {
    for (Scene* scene : m_loaded)
        if (scene->Name() == name) return scene;
    return nullptr;
}

bool SceneManager::Exists(const std::string& name) const {
    std::error_code ignored;
    // With the error_code overload a file system error gives false instead of an exception.
    return std::filesystem::is_regular_file(m_folder / (name + ".json"), ignored);
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded()) return false;
    SetActive(&scene);
    return true;
}

// Keeps m_active and the world's default scene in step; change the active scene only through here.
void SceneManager::SetActive(Scene* scene) {
    m_active = scene;
    m_world.SetDefaultScene(scene);
}

Scene& SceneManager::CreateScene(const std::string& name) {
    Scene& scene = *m_scenes.emplace_back(std::make_unique<Scene>(name, m_world));
    scene.m_state = Scene::State::Loaded;
    m_loaded.push_back(&scene);
    if (!m_active) SetActive(&scene);
    return scene;
}

SceneManager::Operation SceneManager::Load(const std::string& name) {
    auto job = std::make_unique<Job>();
    job->loadName = name;
    return Enqueue(std::move(job));
}

SceneManager::Operation SceneManager::LoadAlone(const std::string& name) {
    auto job = std::make_unique<Job>();
    job->loadName = name;
    job->unloadAll = true;
    return Enqueue(std::move(job));
}

SceneManager::Operation SceneManager::Unload(const std::string& name) {
    Scene* scene = Find(name);
    if (!scene) return Failed(name, "cannot unload the scene '" + name + "': it is not loaded");
    return Unload(*scene);
}

SceneManager::Operation SceneManager::Unload(Scene& scene) {
    if (!scene.IsLoaded()) return Failed(scene.Name(), "cannot unload the scene '" + scene.Name() + "': it is not loaded");
    auto job = std::make_unique<Job>();
    // Done now, not when the job's turn comes, so a second Unload by name no longer finds this
    // scene.
    BeginUnload(scene);
    job->unloads.emplace_back(scene);
    return Enqueue(std::move(job));
}

SceneManager::Operation SceneManager::Enqueue(std::unique_ptr<Job> job) {
    // A job without a load name must already hold a scene to unload, which lends the operation its
    // name.
    job->operation = std::make_shared<SceneOperation>(job->loadName.empty() ? job->unloads.front()->Name() : job->loadName);
    Operation operation = job->operation;
    m_queue.push_back(std::move(job));
    return operation;
}

SceneManager::Operation SceneManager::Failed(const std::string& name, const std::string& error) {
    Log::Get().Error("[Scenes] " + error);
    auto operation = std::make_shared<SceneOperation>(name);
    operation->m_error = error;
    operation->m_done = true;
    return operation;
}

void SceneManager::BeginUnload(Scene& scene) {
    scene.m_state = Scene::State::Unloading;
    std::erase(m_loaded, &scene);
    if (m_active == &scene) SetActive(m_loaded.empty() ? nullptr : m_loaded.front());
}

void SceneManager::Remove(Scene& scene) {
    std::erase_if(m_scenes, [&](const auto& owned) { return owned.get() == &scene; });
}

void SceneManager::Advance() {
    if (m_queue.empty()) return;
    Job& job = *m_queue.front();
    if (!StepJob(job)) return;
    job.operation->m_done = true;
    // Frees the job; the caller's shared operation outlives it and keeps the result.
    m_queue.pop_front();
}

bool SceneManager::StepJob(Job& job) {
    if (!job.started) {
        job.started = true;
        if (job.unloadAll) {
            // Iterates over a copy because BeginUnload erases from m_loaded.
            for (Scene* scene : std::vector<Scene*>(m_loaded)) {
                BeginUnload(*scene);
                job.unloads.emplace_back(*scene);
            }
        }
        for (const auto& scene : job.unloads) job.unloadObjects += m_world.ObjectsOf(scene.Get()).size();
    }
    // When a load follows, this gives false even on the last unload step, so StepLoad first runs
    // on the next frame.
    if (!job.unloads.empty()) return StepUnload(job) && job.loadName.empty();
    if (job.loadName.empty()) return true;
    return StepLoad(job);
}

bool SceneManager::StepUnload(Job& job) {
    Scene& scene = *job.unloads.front();
    const auto roots = scene.RootObjects();
    // The cap counts root objects: 1200 roots go as 500, 500 and 200 over three frames.
    for (std::size_t i = 0; i < roots.size() && i < kRootsPerStep; ++i) m_world.DestroyNow(*roots[i]);
    if (scene.RootObjects().empty()) {
        job.unloads.erase(job.unloads.begin());
        // Frees the scene, so the reference must not be used afterwards; its handle has already
        // left the list counted below.
        Remove(scene);
    }
    std::size_t remaining = 0;
    for (const auto& left : job.unloads) remaining += m_world.ObjectsOf(left.Get()).size();
    // An unload before a load fills only the first half of the progress. With 300 of 1200 objects
    // left, done is 0.75, which reports 0.375 here and 0.75 for an unload alone.
    const float share = job.loadName.empty() ? 1.0f : 0.5f;
    const float done = job.unloadObjects == 0 ? 1.0f
                                              : 1.0f - static_cast<float>(remaining) /
                                                           static_cast<float>(job.unloadObjects);
    job.operation->m_progress = share * done;
    return job.unloads.empty();
}

bool SceneManager::StepLoad(Job& job) {
    // The load takes the second half only if objects were unloaded first: at load progress 0.4 it
    // reports 0.5 + 0.5 * 0.4 = 0.7, otherwise 0.4.
    const float base = job.unloadAll && job.unloadObjects > 0 ? 0.5f : 0.0f;
    if (!job.load) {
        job.loading = m_scenes.emplace_back(std::make_unique<Scene>(job.loadName, m_world)).get();
        job.load = std::make_unique<SceneLoad>(m_world, m_assets, m_templates, m_folder / (job.loadName + ".json"),
                                               *job.loading);
    }
    const SceneLoad::Status status = job.load->Step();
    if (status == SceneLoad::Status::Working) {
        job.operation->m_progress = base + (1.0f - base) * job.load->Progress();
        return false;
    }
    if (status == SceneLoad::Status::Failed) {
        job.operation->m_error = "cannot load the scene '" + job.loadName + "': " + job.load->Error();
        Log::Get().Error("[Scenes] " + job.operation->m_error);
        // What was built is dormant; it goes now, before its scene does.
        for (SceneObject* root : job.loading->RootObjects()) m_world.DestroyNow(*root);
        Remove(*job.loading);
        // Finishing now makes Advance drop the job in the same call, along with the SceneLoad that
        // still refers to the removed scene.
        return true;
    }
    Scene& scene = *job.loading;
    scene.m_state = Scene::State::Loaded;
    m_loaded.push_back(&scene);
    if (!m_active) SetActive(&scene);
    job.operation->m_progress = 1.0f;
    // Comes last, so that objects waking find their scene loaded, in its position and with an
    // active scene set.
    job.load->Wake();
    return true;
}

}  // namespace Engine

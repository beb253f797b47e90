/*
 * Builds each content file into one shared runtime and turns what goes wrong into log errors,
 * which decide the exit code. Data assets load first, since the template and scene builds are
 * handed the same asset store. Templates and then scenes are built one at a time, checked and
 * removed before the next, so the world doesn't fill up with earlier files' objects. Problems pass
 * through the log rather than return values: a tally counts them, and the checks return nothing.
 */
#include "app/scene-run/ContentValidator.h"

#include <algorithm>
#include <ostream>

#include "app/scene-run/LogTally.h"
#include "engine/data/ContentError.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"
#include "engine/spline/Spline.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishCheck.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"

namespace SceneRun {

// A missing folder gives an empty list rather than an error, so content may lack any of the
// folders. The sort is needed because directory iteration has no fixed order. Under templates, a
// file a/b.json becomes "a/b".
std::vector<std::string> ContentValidator::NamesUnder(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // Not only regular files: a folder or a FIFO under a content file's name is reported.
        if (entry.path().extension() != ".json") continue;
        names.push_back(std::filesystem::relative(entry.path(), folder).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int ContentValidator::Run(std::ostream& out) {
    // Declared before the runtime so that messages logged while it starts up, and while assets
    // load, are counted too.
    LogTally tally;
    Engine::Runtime runtime({0.02f, 0, m_content});
    const std::filesystem::path assetFolder = m_content / Tarnel::Core::Utilities::AssetFolder::kPath;
    const std::size_t assets = NamesUnder(assetFolder).size();
    // Loaded only when the folder holds at least one JSON file; the load's result is not used
    // here, since the exit code comes from the tally.
    if (assets > 0) runtime.GetAssets().LoadFolder(Tarnel::Core::Utilities::AssetFolder::kPath);

    const std::vector<std::string> templates = NamesUnder(m_content / "templates");
    for (const std::string& name : templates) CheckTemplate(runtime, name);
    const std::vector<std::string> scenes = NamesUnder(m_content / "scenes");
    for (const std::string& name : scenes) CheckScene(runtime, name);

    out << "content " << m_content.string() << ": " << assets << " data assets, " << templates.size()
        << " templates, " << scenes.size() << " scenes checked; " << tally.Errors() << " errors, "
        << tally.Warnings() << " warnings\n";
    // Warnings appear in the summary but don't fail the run.
    return tally.Errors() == 0 ? 0 : 1;
}

void ContentValidator::CheckTemplate(Engine::Runtime& runtime, const std::string& name) {
    Engine::ObjectBuilder builder(runtime.GetWorld(), runtime.GetAssets(), runtime.GetTemplates());
    // Building, resolving and the spline check share one try block, so the first ContentError
    // skips the rest. Control then still reaches the discard below, which clears whatever was
    // built before the failure.
    try {
        Engine::SceneObject& root = builder.BuildTemplate(name, nullptr, nullptr);
        builder.Resolve();
        CheckSplines("the template '" + name + "'", root);
    } catch (const Engine::ContentError& e) {
        Engine::Log::Get().Error("[Validate] the template '" + name + "': " + e.what());
    }
    builder.DiscardBuilt();
    runtime.Frame();  // discarded objects go at the end of a frame
}

void ContentValidator::CheckScene(Engine::Runtime& runtime, const std::string& name) {
    Engine::World& world = runtime.GetWorld();
    Engine::Scene scene(name, world);
    Engine::SceneLoad load(world, runtime.GetAssets(), runtime.GetTemplates(),
                           m_content / "scenes" / (name + ".json"), scene);
    // Steps the load to its end in a tight loop with no frames run in between. Only a scene that
    // loaded gets the spline and finish checks, but roots left by a failed load are destroyed as
    // well.
    Engine::SceneLoad::Status status = Engine::SceneLoad::Status::Working;
    while (status == Engine::SceneLoad::Status::Working) status = load.Step();
    if (status == Engine::SceneLoad::Status::Failed)
        Engine::Log::Get().Error("[Validate] the scene '" + name + "': " + load.Error());
    else {
        for (Engine::SceneObject* root : scene.RootObjects()) CheckSplines("the scene '" + name + "'", *root);
        CheckLevelFinish(runtime, name, scene);
    }
    // Never woken: nothing of the game runs, and the objects go with their scene.
    for (Engine::SceneObject* root : scene.RootObjects()) world.DestroyNow(*root);
}

void ContentValidator::CheckSplines(const std::string& file, Engine::SceneObject& root) {
    for (const Engine::Spline* spline : root.GetComponentsInChildren<Engine::Spline>(true))
        for (const std::string& problem : spline->ConnectionProblems())
            Engine::Log::Get().Error("[Validate] " + file + ", spline '" + spline->ObjectName() + "': " + problem);
}

// Builds the finish template named by the scene's level manager, since its bosses can only be
// compared with the remote entries once the controller exists as an object. A scene without a
// manager returns before anything is built.
void ContentValidator::CheckLevelFinish(Engine::Runtime& runtime, const std::string& name, const Engine::Scene& scene) {
    const Tarnel::Managers::LevelManager* manager = nullptr;
    // Keeps the first manager found; later roots are not searched.
    for (Engine::SceneObject* root : scene.RootObjects())
        if (!manager) manager = root->GetComponentInChildren<Tarnel::Managers::LevelManager>(true);
    if (!manager) return;  // not a level
    const std::string finishTemplate = manager->m_FinishBoss.name;
    // An empty name counts as not existing and is never looked up.
    const bool exists = !finishTemplate.empty() && runtime.GetTemplates().Exists(finishTemplate);
    Engine::ObjectBuilder builder(runtime.GetWorld(), runtime.GetAssets(), runtime.GetTemplates());
    // Stays null when the template doesn't exist, fails to build or holds no finish controller.
    // All three end in the missing-finish error below, with `exists` telling the first from the
    // others.
    const Tarnel::Game::FinishControllerV2* finish = nullptr;
    if (exists) {
        try {
            Engine::SceneObject& root = builder.BuildTemplate(finishTemplate, nullptr, nullptr);
            builder.Resolve();
            finish = root.GetComponentInChildren<Tarnel::Game::FinishControllerV2>(true);
        } catch (const Engine::ContentError&) {
            // The template's own check reports what is wrong with it.
        }
    }
    // Without a remote variables asset there is no roster to compare, so only the presence of the
    // finish is checked.
    const auto* remote = runtime.GetAssets().FindFirst<Tarnel::Data::Remote::RemoteVariables>();
    if (!finish)
        Engine::Log::Get().Error("[Validate] the level scene '" + name + "': " +
                                 Tarnel::Game::FinishCheck::MissingFinish(finishTemplate, exists));
    else if (remote)
        for (const std::string& problem : Tarnel::Game::FinishCheck::RosterProblems(*finish, remote->m_BossData.m_Datas))
            Engine::Log::Get().Error("[Validate] the level scene '" + name + "', boss finish '" + finishTemplate + "': " +
                                     problem);
    // Discarded only now because `finish` points into the built objects, which the roster check
    // above still reads.
    builder.DiscardBuilt();
    runtime.Frame();
}

}  // namespace SceneRun

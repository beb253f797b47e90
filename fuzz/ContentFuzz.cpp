// The content reader: any bytes as a scene file must build the scene or fail the load with a
// message naming the file, and never crash. The scene may place the shipped templates and refer
// to the shipped data assets (the content folder is given by MR_CONTENT_DIR).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"
#include "fuzz/QuietLog.h"
#include "game/core/singleton/AssetFolder.h"

namespace {

std::unique_ptr<Engine::Runtime> g_runtime;
std::filesystem::path g_sceneFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    g_runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{0.02f, 0, MR_CONTENT_DIR});
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    g_sceneFile = std::filesystem::temp_directory_path() / ("content-fuzz-" + std::to_string(::getpid()) + ".json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(g_sceneFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                         static_cast<std::streamsize>(size));
    Engine::World& world = g_runtime->GetWorld();
    Engine::Scene scene("Fuzz", world);
    Engine::SceneLoad load(world, g_runtime->GetAssets(), g_runtime->GetTemplates(), g_sceneFile, scene);
    while (load.Step() == Engine::SceneLoad::Status::Working) {
    }
    // Never woken, as the validator leaves them: built, checked, destroyed.
    for (Engine::SceneObject* root : scene.RootObjects()) world.DestroyNow(*root);
    return 0;
}

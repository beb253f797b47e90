#pragma once

#include <filesystem>
#include <memory>

#include "app/autoplay/AutoplayBot.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/SdkSettings.h"
#include "game/core/singleton/AssetFolder.h"

// A headless game as the bot plays it, repeatable to the frame: a fresh data folder, the shipped
// content at a fixed 1/60 s and seed 1, the bot as an input source and the data assets loaded. The
// caller tunes what it measures and loads the boot scene.
inline std::unique_ptr<Engine::Runtime> StartBotGame(const std::filesystem::path& dataFolder) {
    std::filesystem::remove_all(dataFolder);
    Engine::DataFolder::Get().SetOverride(dataFolder);
    auto runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{1.0f / 60.0f, 1, MR_CONTENT_DIR});
    runtime->GetSdk().Configure(Engine::SdkSettings{}, dataFolder);
    runtime->GetInput().AddSource(
        std::make_shared<MudRunner::Autoplay::AutoplayBot>(runtime->GetWorld(), runtime->GetInput()));
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    return runtime;
}

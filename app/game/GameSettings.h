#pragma once

#include <filesystem>

#include "app/game/GameOptions.h"
#include "engine/sdk/SdkSettings.h"

namespace MudRunner {

// The outside services for this run: the "sdk" object of the settings file (the player's own
// file when given, else the one shipped with the content, else none: offline), with the
// command line's remote-configuration flags on top. A settings file that cannot be read, is not
// JSON, or holds an unknown key or a wrong value throws std::invalid_argument naming the file
// and the key, so that a typo stops the game before it writes anything.
Engine::SdkSettings ReadGameSettings(const GameOptions& options, const std::filesystem::path& shippedFile);

}  // namespace MudRunner

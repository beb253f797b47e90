#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/game/GameOptions.h"
#include "engine/sdk/SdkSettings.h"

namespace MudRunner {

// The outside services for this run: the "sdk" object of the settings file (the player's own
// file when given, else the one shipped with the content, else none: offline), with the
// command line's remote-configuration flags on top. A settings file that cannot be read, is not
// JSON, or holds an unknown key or a wrong value throws std::invalid_argument naming the file
// and the key, so that a typo stops the game before it writes anything.
Engine::SdkSettings ReadGameSettings(const GameOptions& options, const std::filesystem::path& shippedFile);

// The settings in text read from the file name (relative paths are taken from baseFolder);
// throws std::invalid_argument as above.
Engine::SdkSettings ParseGameSettings(std::string_view text, const std::string& name,
                                      const std::filesystem::path& baseFolder);

}  // namespace MudRunner

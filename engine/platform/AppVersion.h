#pragma once

namespace Engine {

// The app's version ("0.1.0"), set by the build from the project's version.
constexpr const char* AppVersion() { return MR_VERSION; }

}  // namespace Engine

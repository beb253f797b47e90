#pragma once

namespace Engine {
class DebugRegistry;
}

namespace Tarnel::Debug {

// The testers' ad requests, in the debug options' "Ads" category, where the ads screen's test
// buttons and the ads manager's test hooks are pressed: "Interstitial", "Rewarded Test" (the
// ads screen's), "Rewarded testEvent" and "Rate Us" (the ads manager's). Each goes through the
// ads manager's own checks, so an interstitial in its cooldown or before its level stays away.
class AdsDebugOptions {
public:
    static constexpr const char* kCategory = "Ads";

    static void Register(Engine::DebugRegistry& registry);
};

}  // namespace Tarnel::Debug

/*
 * Adds the ad buttons to the debug registry and finds each button's target at the moment it is
 * pressed. The press goes from the registry's callback through PressOn, which asks the target type
 * for its running instance and either calls it or logs a warning. No screen or manager pointer is
 * kept between presses.
 */
#include "game/debug/AdsDebugOptions.h"

#include <functional>
#include <string>

#include "engine/debug/DebugRegistry.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ui/screens/AdsScreen.h"

namespace Tarnel::Debug {

namespace {

// A request pressed before its scene is there (the command line's options apply during the boot,
// before the interface scene loads) has nobody to go to.
template <class Target>
void PressOn(const char* what, const std::function<void(Target&)>& press) {
    if (Target* target = Target::Instance())
        press(*target);
    else
        Engine::Log::Get().Warning(std::string("Debug option Ads: no ") + what + " is running yet; press it in the panel");
}

void AddAdsAction(Engine::DebugRegistry& registry, const char* name, std::function<void()> press) {
    // The registry hands its callback a value string, which an action has no use for, so the
    // wrapper drops it; the empty value and the zeros fill the value, range and step.
    registry.Add({AdsDebugOptions::kCategory, name, Engine::DebugOptionKind::Action, "", 0.0, 0.0, 0.0,
                  [press = std::move(press)](const std::string&) { press(); }});
}

}  // namespace

void AdsDebugOptions::Register(Engine::DebugRegistry& registry) {
    using Managers::AdsManager;
    using UI::AdsScreen;
    // The target type is spelled out because the compiler cannot deduce Target from a lambda
    // passed as a std::function.
    AddAdsAction(registry, "Interstitial",
                 [] { PressOn<AdsScreen>("ads screen", [](AdsScreen& screen) { screen.ShowInter(); }); });
    AddAdsAction(registry, "Rewarded Test",
                 [] { PressOn<AdsScreen>("ads screen", [](AdsScreen& screen) { screen.ShowRewarded(); }); });
    AddAdsAction(registry, "Rewarded testEvent",
                 [] { PressOn<AdsManager>("ads manager", [](AdsManager& ads) { ads.GetRewarded(); }); });
    AddAdsAction(registry, "Rate Us",
                 [] { PressOn<AdsManager>("ads manager", [](AdsManager& ads) { ads.ShowRateUs(); }); });
}

}  // namespace Tarnel::Debug

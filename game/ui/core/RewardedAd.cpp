/*
 * Passes an offer's rewarded ad request on to the ads manager, if there is one, and answers
 * whether such an ad is ready.
 */
#include "game/ui/core/RewardedAd.h"

#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"

namespace Tarnel::Core::UI {

namespace {
// Calling an empty std::function throws, so a callback left out becomes one that can be called and
// does nothing.
RewardedAd::Callback OrNothing(RewardedAd::Callback callback) {
    return callback ? std::move(callback) : [] {};
}
}  // namespace

void RewardedAd::Request(const std::string& eventType, std::optional<Engine::ParameterSet> eventParams,
                         Callback onSuccess, Callback onSkip, Callback onFail) {
    auto* ads = Managers::AdsManager::Instance();
    // None of the three callbacks runs on this path.
    if (!ads) {
        Engine::Log::Get().Warning("No ads manager is loaded: the rewarded offer '" + eventType + "' shows no ad");
        return;
    }
    ads->ShowRewarded(eventType, std::move(eventParams), OrNothing(std::move(onSuccess)), OrNothing(std::move(onSkip)),
                      OrNothing(std::move(onFail)));
}

bool RewardedAd::Ready() {
    const auto* ads = Managers::AdsManager::Instance();
    return ads && ads->RewardedReady();
}

}  // namespace Tarnel::Core::UI

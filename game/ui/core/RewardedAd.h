#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/ParameterSet.h"

namespace Tarnel::Core::UI {

// An offer's rewarded ad through the ads manager. Every outcome gets a callback of this request
// (doing nothing where the offer does nothing), so an outcome never runs a callback an earlier
// request left with the ads manager. Without an ads manager nothing is shown and nothing happens.
class RewardedAd {
public:
    using Callback = std::function<void()>;

    static void Request(const std::string& eventType, std::optional<Engine::ParameterSet> eventParams,
                        Callback onSuccess, Callback onSkip = {}, Callback onFail = {});
    static bool Ready();
};

}  // namespace Tarnel::Core::UI

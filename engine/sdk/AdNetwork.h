#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/notify/Notification.h"
#include "engine/sdk/AdImpression.h"

namespace Engine {

// The ad SDK: started with an application key, it loads interstitials, rewarded videos and a
// banner, shows them on request and tells the game what happened. Its notifications are raised
// from Advance, which the frame loop calls once a frame on the main thread: a show request never
// answers from inside the caller's own stack.
class AdNetwork {
  public:
    enum class RewardedResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };

    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Delivers what became due in the last `realSeconds` of real time.
    virtual void Advance(float realSeconds) = 0;

    // The answer to every shown rewarded video; an empty function stops the answers.
    void SetRewardedResultCallback(std::function<void(RewardedResult)> callback) {
        m_rewardedResult = std::move(callback);
    }

    Notification<>& Initialized() { return m_initialized; }
    // A banner ad finished loading.
    Notification<>& AdLoaded() { return m_adLoaded; }
    Notification<>& RewardedVideoShown() { return m_rewardedVideoShown; }
    Notification<>& InterstitialOpened() { return m_interstitialOpened; }
    Notification<>& InterstitialClosed() { return m_interstitialClosed; }
    Notification<const AdImpression&>& ImpressionDataReady() { return m_impressionDataReady; }

  protected:
    void AnswerRewarded(RewardedResult result) const {
        if (m_rewardedResult) m_rewardedResult(result);
    }

  private:
    std::function<void(RewardedResult)> m_rewardedResult;
    Notification<> m_initialized;
    Notification<> m_adLoaded;
    Notification<> m_rewardedVideoShown;
    Notification<> m_interstitialOpened;
    Notification<> m_interstitialClosed;
    Notification<const AdImpression&> m_impressionDataReady;
};

}  // namespace Engine

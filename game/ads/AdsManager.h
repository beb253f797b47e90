#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/FieldNote.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/ParameterSet.h"
#include "game/core/singleton/SingletonComponent.h"

namespace Tarnel::Managers {

// Stands between the game and the ad SDK: decides when an interstitial may show (level gate,
// cooldown, readiness), runs rewarded videos with success, skip and failure callbacks, keeps the
// banner up while ads are on, and reports every rewarded step to both analytics services. Its
// timing values are the remote parameters, read at the moment of use.
class AdsManager : public Core::Utilities::SingletonComponent<AdsManager> {
  public:
    using Callback = std::function<void()>;

    std::string _appKey;
    ENGINE_STATE(AdsManager, _appKey, "the key the ad SDK was started with, from the settings file")
    bool m_isAdShowing = false;
    ENGINE_STATE(AdsManager, m_isAdShowing, "an interstitial or rewarded video is on screen")
    bool m_IsAdsActive = true;
    ENGINE_NOTE(AdsManager, m_IsAdsActive,
                "ads are on; off, interstitials are skipped and rewarded requests succeed without an ad", "")
    float m_InterstitialTimer = 0.0f;
    ENGINE_STATE(AdsManager, m_InterstitialTimer,
                 "real seconds of play counted towards the interstitial cooldown")
    float m_AdBreakTimer = 0.0f;
    ENGINE_STATE(AdsManager, m_AdBreakTimer, "the interstitial timer plus the ad-break delay")
    float m_RateUsTimer = 0.0f;
    ENGINE_STATE(AdsManager, m_RateUsTimer, "real seconds of play counted towards the rate-us prompt")
    // Told when a rewarded video opens / when its result arrives; the game sets neither.
    Callback onRewardedOpened;
    Callback onRewardedClosed;
    // The callbacks of the latest request that gave them; they stay stored after use.
    Callback onRewardedSuccess;
    Callback onRewardedFailed;
    Callback onRewardedSkipped;
    Callback onInterstitialClosed;
    Callback onInterstitialOpened;
    // Told each frame while an ad break is due; the game does not set it.
    Callback onAdBreakOpened;
    std::string m_RewardedEventType;
    ENGINE_STATE(AdsManager, m_RewardedEventType, "the analytics name of the current rewarded request")
    std::optional<Engine::ParameterSet> m_RewardedEventParams;  // the current request's analytics parameters
    bool m_RateUsShown = false;
    ENGINE_STATE(AdsManager, m_RateUsShown, "the rate-us prompt was shown")

    // A rewarded video whose result has not arrived this many real seconds after it was shown
    // counts as failed: a network that never answers must not hold the game's reward flow.
    static constexpr float kRewardedAnswerTimeoutSeconds = 60.0f;

    bool InterstitialReady() const;
    bool RewardedReady() const;

    // Shows an interstitial if ads are on, the level and the cooldown allow it and one is ready;
    // true also when ads are off (nothing to wait for).
    bool ShowInterstitial(Callback _closedCallback = {}, Callback _openedCallback = {});
    // Runs a rewarded video reported as "rw_" + _eventType + "_tap", "_impression", "_success",
    // "_skip", "_fail". Ads off: _successCallback at once. Not ready: _failCallback at once.
    bool ShowRewarded(const std::string& _eventType, std::optional<Engine::ParameterSet> _eventParams,
                      Callback _successCallback = {}, Callback _skipCallback = {},
                      Callback _failCallback = {});
    void EnableAds();
    void DisableAds();
    // Logs "Rate Us Show" once more than the remote rate-us cooldown of play has passed, unless
    // the prompt was shown; the desktop has no store to rate in, so the line is all it does.
    void ShowRateUs();
    // Testers' requests (the debug options' "Ads" actions): an interstitial without callbacks,
    // and a rewarded video "testEvent" whose parameter "test" is set to 1, then 2.
    void GetInters();
    void GetRewarded();
    // The SDK's answer to a shown rewarded video.
    void RewardedAdResultCallback(Engine::AdNetwork::RewardedResult result);

    void OnCreated() override;
    void OnAfterFrame() override;

    BOOST_DESCRIBE_CLASS(AdsManager, (Core::Utilities::SingletonComponent<AdsManager>),
                         (_appKey, m_isAdShowing, m_IsAdsActive, m_InterstitialTimer, m_AdBreakTimer,
                          m_RateUsTimer, m_RewardedEventType, m_RateUsShown),
                         (), ())

  private:
    void OnAdsSdkInitialized();
    void OnRewardedVideoShown();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void Report(const std::string& step) const;

    bool m_awaitingRewardedResult = false;
    float m_rewardedWaitSeconds = 0.0f;
};

}  // namespace Tarnel::Managers

/*
 * Carries ad requests from the game through the checks to the network, and brings the network's
 * events back to the game as stored callbacks. OnCreated starts the SDK; the interstitial and
 * result handlers are attached once the network reports itself initialized. OnAfterFrame advances
 * the interstitial timer that ShowInterstitial tests, and ad events set it back to zero. A
 * rewarded request stays open from ShowRewarded until RewardedAdResultCallback closes it, with
 * either the network's answer or the failure OnAfterFrame supplies after the timeout.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/loop/Runtime.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/screens/AdsScreen.h"
#include "game/ui/screens/LevelNumber.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::AdsManager)

namespace Tarnel::Managers {

namespace {

Engine::SdkServices& AdsSdk() {
    return Engine::Runtime::Get().GetSdk();
}
Engine::AdNetwork& AdNetworkOfRun() {
    return AdsSdk().GetAds();
}

// The remote timing values, read at the moment of use; the record's defaults before it exists.
const Data::Remote::Parameters& AdParameters() {
    // Static because the function returns a reference, which must outlive the call.
    static const Data::Remote::Parameters defaults;
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    return remote ? remote->m_Parameters : defaults;
}

void AdLog(const char* line) {
    Engine::Log::Get().Info(line);
}

// By value: a callback may replace the stored one it was called from.
void CallIfSet(AdsManager::Callback callback) {
    if (callback) callback();
}

}  // namespace

void AdsManager::OnCreated() {
    SetInstance();
    Engine::AdNetwork& ads = AdNetworkOfRun();
    _appKey = AdsSdk().AdAppKey();
    ads.Initialize(_appKey);
    m_subscriptions.Listen(ads.Initialized(), [this] { OnAdsSdkInitialized(); });
    m_subscriptions.Listen(ads.RewardedVideoShown(), [this] { OnRewardedVideoShown(); });
    m_subscriptions.Listen(ads.AdLoaded(), [this] {
        if (m_IsAdsActive) AdNetworkOfRun().ShowBanner();
    });
}

void AdsManager::OnAdsSdkInitialized() {
    Engine::AdNetwork& ads = AdNetworkOfRun();
    // The stored callback captures this manager, so the step that clears it is handed to the
    // subscriptions as well.
    ads.SetRewardedResultCallback(
        [this](Engine::AdNetwork::RewardedResult result) { RewardedAdResultCallback(result); });
    m_subscriptions.Add([&ads] { ads.SetRewardedResultCallback({}); });
    m_subscriptions.Listen(ads.InterstitialClosed(), [this] { OnInterstitialClosed(); });
    m_subscriptions.Listen(ads.InterstitialOpened(), [this] { OnInterstitialOpened(); });
    // A second listener beside the one in OnCreated: that one shows the banner, this one restarts
    // the interstitial cooldown and updates the banner line on the ads screen.
    m_subscriptions.Listen(ads.AdLoaded(), [this] {
        m_InterstitialTimer = 0.0f;
        if (auto* screen = UI::AdsScreen::Instance()) screen->ShowBannerLine(m_IsAdsActive);
    });
    // Requested last, so that the listeners above are in place when the load reports back.
    ads.LoadBanner();
}

bool AdsManager::InterstitialReady() const {
    return AdNetworkOfRun().IsInterstitialReady();
}
bool AdsManager::RewardedReady() const {
    return AdNetworkOfRun().IsRewardedReady();
}

void AdsManager::OnInterstitialOpened() {
    m_isAdShowing = true;
    m_InterstitialTimer = 0.0f;
    AdLog("Interstitial Opened");
    CallIfSet(onInterstitialOpened);
}

void AdsManager::OnInterstitialClosed() {
    m_isAdShowing = false;
    // Zeroed again on closing, so the full cooldown runs from the moment the player is back in the
    // game.
    m_InterstitialTimer = 0.0f;
    AdLog("Interstitial Closed");
    CallIfSet(onInterstitialClosed);
}

void AdsManager::OnRewardedVideoShown() {
    Report("rw_" + m_RewardedEventType + "_impression");
}

void AdsManager::OnAfterFrame() {
    const Engine::Time& time = GetWorld().GetTime();
    // Stands before the IsPlaying check, so the wait for an answer runs out even while no level is
    // being played.
    if (m_awaitingRewardedResult) {
        m_rewardedWaitSeconds += time.UnscaledDelta();
        if (m_rewardedWaitSeconds >= kRewardedAnswerTimeoutSeconds) {
            Engine::Log::Get().Warning("The rewarded video did not answer within " +
                                       std::to_string(static_cast<int>(kRewardedAnswerTimeoutSeconds)) +
                                       " s; it counts as failed");
            RewardedAdResultCallback(Engine::AdNetwork::RewardedResult::Failed);
        }
    }
    if (!GameManager::IsPlaying()) return;
    const auto& parameters = AdParameters();
    // Nothing is counted before the start cooldown has passed in real time or while an ad is on
    // screen, so watching an ad does not use up the cooldown.
    if (time.RealTime() >= parameters.m_InterStartCooldown && !m_isAdShowing) {
        m_InterstitialTimer += time.UnscaledDelta();
        m_AdBreakTimer = m_InterstitialTimer + parameters.m_AdBreakDelay;
        m_RateUsTimer += time.UnscaledDelta();
    }
    // The delay brings the ad break forward: with a cooldown of 30 and a delay of 5 it is due once
    // the interstitial timer passes 25, while the interstitial itself waits until the timer passes
    // 30.
    if (m_AdBreakTimer > parameters.m_InterstitialCooldown && InterstitialReady()) CallIfSet(onAdBreakOpened);
    // Asked on every frame of play; the checks inside ShowInterstitial decide when one really
    // appears.
    if (parameters.m_InterAutoShow) ShowInterstitial();
}

bool AdsManager::ShowInterstitial(Callback _closedCallback, Callback _openedCallback) {
    if (!m_IsAdsActive) return true;
    const auto& parameters = AdParameters();
    if (UI::LevelNumber::Current() < parameters.m_InterstitialStartLevel) return false;
    if (!InterstitialReady()) {
        AdLog("Inter Is Not Ready");
        return false;
    }
    // The timer must exceed the cooldown: at a cooldown of 30, exactly 30 is still refused.
    if (!(m_InterstitialTimer > parameters.m_InterstitialCooldown)) return false;
    AdLog("interstatial");
    // A request without callbacks leaves the earlier ones stored, so they also run for an
    // interstitial shown automatically later.
    if (_closedCallback) onInterstitialClosed = std::move(_closedCallback);
    if (_openedCallback) onInterstitialOpened = std::move(_openedCallback);
    // Restarted before the network is asked, so the automatic request on the next frame fails the
    // cooldown check, provided the cooldown is not negative.
    m_InterstitialTimer = 0.0f;
    AdNetworkOfRun().ShowInterstitial();
    return true;
}

bool AdsManager::ShowRewarded(const std::string& _eventType, std::optional<Engine::ParameterSet> _eventParams,
                              Callback _successCallback, Callback _skipCallback, Callback _failCallback) {
    // Stored before anything is reported, because Report and the later result handling build their
    // event names and parameters from these two fields.
    m_RewardedEventType = _eventType;
    m_RewardedEventParams = std::move(_eventParams);
    // Leaves before the timer reset and the tap report, so a reward granted with ads off does not
    // show up in analytics.
    if (!m_IsAdsActive) {
        CallIfSet(_successCallback);
        return true;
    }
    if (AdParameters().m_IsRewardResetInter) m_InterstitialTimer = 0.0f;
    Report("rw_" + m_RewardedEventType + "_tap");
    if (!RewardedReady()) {
        AdLog("Rewarded Is Not Ready");
        if (auto* screen = UI::AdsScreen::Instance())
            if (auto* notice = screen->m_RewardStatePopup.Get()) notice->Show();
        CallIfSet(_failCallback);
        return false;
    }
    // Success and skip are replaced as a pair: a new success callback given without a skip
    // callback clears the previous request's skip callback.
    if (_successCallback) {
        onRewardedSuccess = std::move(_successCallback);
        onRewardedSkipped = std::move(_skipCallback);
    }
    if (_failCallback) onRewardedFailed = std::move(_failCallback);
    AdNetworkOfRun().ShowRewarded();
    m_isAdShowing = true;
    // Opens the request: from here OnAfterFrame counts the wait, and one result is accepted.
    m_awaitingRewardedResult = true;
    m_rewardedWaitSeconds = 0.0f;
    CallIfSet(onRewardedOpened);
    return true;
}

void AdsManager::RewardedAdResultCallback(Engine::AdNetwork::RewardedResult result) {
    // A late answer to a video already counted as failed would pay or fail it a second time.
    if (!m_awaitingRewardedResult) {
        Engine::Log::Get().Warning(
            "A rewarded result arrived with no rewarded video awaiting it; it is ignored");
        return;
    }
    // Both flags are cleared before any callback runs, so a callback that starts another rewarded
    // video keeps the flags that request sets.
    m_awaitingRewardedResult = false;
    m_isAdShowing = false;
    CallIfSet(onRewardedClosed);
    switch (result) {
        case Engine::AdNetwork::RewardedResult::Failed:
            AdLog("Rewarded Failed");
            // Reported ahead of the callback, which may start a new request and replace the event
            // type.
            Report("rw_" + m_RewardedEventType + "_fail");
            CallIfSet(onRewardedFailed);
            break;
        case Engine::AdNetwork::RewardedResult::Skipped:
            Report("rw_" + m_RewardedEventType + "_skip");
            AdLog("Rewarded Skipped");
            CallIfSet(onRewardedSkipped);
            break;
        case Engine::AdNetwork::RewardedResult::Finished:
            AdLog("Rewarded Finished");
            Report("rw_" + m_RewardedEventType + "_success");
            if (AdParameters().m_IsRewardResetInter) m_InterstitialTimer = 0.0f;
            CallIfSet(onRewardedSuccess);
            break;
    }
}

void AdsManager::EnableAds() {
    m_IsAdsActive = true;
    AdNetworkOfRun().ShowBanner();
}

void AdsManager::DisableAds() {
    m_IsAdsActive = false;
    AdNetworkOfRun().HideBanner();
}

void AdsManager::ShowRateUs() {
    if (!m_RateUsShown && m_RateUsTimer > AdParameters().m_RateUsCooldown) AdLog("Rate Us Show");
}

void AdsManager::GetInters() { ShowInterstitial(); }

void AdsManager::GetRewarded() {
    Engine::ParameterSet parameters;
    parameters.Set("test", 1);
    parameters.Set("test", 2);
    ShowRewarded("testEvent", std::move(parameters));
}

// Sends one step to both services, for example "rw_testEvent_tap"; only the publisher's analytics
// also receives the current level and the request's parameters.
void AdsManager::Report(const std::string& step) const {
    Engine::SdkServices& sdk = AdsSdk();
    sdk.GetPublisherAnalytics().CustomEvent(step, UI::LevelNumber::Current(), m_RewardedEventParams);
    sdk.GetAppAnalytics().LogEvent(step);
}

}  // namespace Tarnel::Managers

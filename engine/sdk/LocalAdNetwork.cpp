/*
 * Simulates an ad network with timers that move only in Advance. Initialize begins a countdown,
 * and when it ends the interstitial and rewarded slots start loading, while the banner waits for
 * LoadBanner. Show takes the ad out of its slot, a later Advance opens it and raises its events,
 * and End reloads the slot and gives the answer.
 */
#include "engine/sdk/LocalAdNetwork.h"

#include <utility>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

// Its own stream of the run's seed: drawing fills leaves the game's random numbers as they were.
constexpr std::uint64_t kLocalAdStream = 0xAD5EEDull;

const char* KindName(LocalAdNetwork::Kind kind) {
    return kind == LocalAdNetwork::Kind::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(AdSettings settings, std::uint64_t seed)
    : m_settings(std::move(settings)), m_random(seed ^ kLocalAdStream) {}

// Only the first call with a key counts. An empty key leaves the state at NotAsked, so a later
// call with a key can still start the network.
void LocalAdNetwork::Initialize(const std::string& appKey) {
    if (m_start != Start::NotAsked) return;
    if (appKey.empty()) {
        Log::Get().Error(
            "The ad network was started without an application key (settings: /sdk/ads/appKey); no ad "
            "will load");
        return;
    }
    m_start = Start::Starting;
    m_startWait = m_settings.latencySeconds;
}

// A request made before the network has started is not remembered. One made while the banner is
// loading or waiting to retry begins the latency anew.
void LocalAdNetwork::LoadBanner() {
    if (m_start == Start::Started && m_banner.state != SlotState::Loaded) StartLoad(m_banner);
}

void LocalAdNetwork::Advance(float realSeconds) {
    if (m_start == Start::Starting) {
        m_startWait -= realSeconds;
        // Time beyond the wait is not carried into the loads. With a latency of 0.5 and steps of
        // 0.3, the wait goes to 0.2 and then below zero, so the second step starts the network.
        if (m_startWait > 0.0f) return;
        m_start = Start::Started;
        StartLoad(m_interstitial);
        StartLoad(m_rewarded);
        // Raised after the state has changed, so a listener that calls LoadBanner from here is
        // accepted.
        Initialized().Raise();
        return;
    }
    if (m_start != Start::Started) return;
    AdvanceSlot(m_interstitial, realSeconds);
    AdvanceSlot(m_rewarded, realSeconds);
    // Only the banner's load is announced; the other two slots are polled through their ready
    // methods.
    if (AdvanceSlot(m_banner, realSeconds)) AdLoaded().Raise();
    // Runs after the slots, so a reload begun by an ad that ends here starts counting on the next
    // call.
    AdvanceShow(realSeconds);
}

bool LocalAdNetwork::AdvanceSlot(Slot& slot, float realSeconds) {
    if (slot.state != SlotState::Loading && slot.state != SlotState::NoFill) return false;
    slot.wait -= realSeconds;
    if (slot.wait > 0.0f) return false;
    if (slot.state == SlotState::NoFill) {
        // A retry is a whole new load: with a latency of 0.5, the next draw comes at least 2.5
        // seconds after the miss.
        StartLoad(slot);
        return false;
    }
    // Uniform in [0, 1): a fill rate of 1 always fills, 0 never does.
    const double draw = static_cast<double>(m_random.NextUInt()) / 4294967296.0;
    // The comparison is strict: at a fill rate of 0.25, a draw of exactly 0.25 does not fill.
    if (draw < m_settings.fillRate) {
        slot = {SlotState::Loaded, 0.0f};
        return true;
    }
    slot = {SlotState::NoFill, kRetrySeconds};
    return false;
}

void LocalAdNetwork::Show(Kind kind) {
    const bool ready = kind == Kind::Interstitial ? IsInterstitialReady() : IsRewardedReady();
    if (!ready || m_shown) {
        Log::Get().Warning(std::string("The ad network was asked to show a ") + KindName(kind) + " while " +
                           (m_shown ? "another ad is on screen" : "none is loaded") + "; nothing is shown");
        return;
    }
    (kind == Kind::Interstitial ? m_interstitial : m_rewarded) = {};
    // The slot is already empty, so the ad no longer counts as ready. It stays unopened until
    // AdvanceShow, which keeps its events out of the caller's own call.
    m_shown = Shown{kind};
}

std::optional<LocalAdNetwork::OnScreen> LocalAdNetwork::Showing() const {
    if (!m_shown || !m_shown->opened) return std::nullopt;
    return OnScreen{m_shown->kind, m_settings.showSeconds - m_shown->elapsed};
}

// Only marks the ad; the next AdvanceShow ends it. An ad that has not opened yet cannot be closed.
void LocalAdNetwork::CloseAd() {
    if (m_shown && m_shown->opened) m_shown->closedByViewer = true;
}

void LocalAdNetwork::AdvanceShow(float realSeconds) {
    if (!m_shown) return;
    if (!m_shown->opened) {
        m_shown->opened = true;
        // A video that fails to play never opens, earns nothing and answers at once.
        if (m_shown->kind == Kind::Rewarded &&
            m_settings.rewardedOutcome == AdSettings::RewardedOutcome::Failed)
            return End(false);
        Open(m_shown->kind);
        // Without a display the ad ends in the call that opened it. With one, the opening step
        // adds nothing to its elapsed time.
        if (!m_displayed) End(false);
        return;
    }
    m_shown->elapsed += realSeconds;
    // A close by the viewer still counts when the time runs out in the same step.
    if (m_shown->closedByViewer || m_shown->elapsed >= m_settings.showSeconds) End(m_shown->closedByViewer);
}

void LocalAdNetwork::Open(Kind kind) {
    (kind == Kind::Interstitial ? InterstitialOpened() : RewardedVideoShown()).Raise();
    AdImpression impression;
    impression.adNetwork = kNetworkName;
    impression.adUnit = kind == Kind::Interstitial ? "interstitial" : "rewarded_video";
    impression.placement = kind == Kind::Interstitial ? "DefaultInterstitial" : "DefaultRewardedVideo";
    // The total covers both ad kinds: at 0.5 an impression, the third reports 1.5. Without a
    // configured revenue neither revenue field is assigned.
    if (m_settings.revenuePerImpression) {
        m_lifetimeRevenue += *m_settings.revenuePerImpression;
        impression.revenue = m_settings.revenuePerImpression;
        impression.lifetimeRevenue = m_lifetimeRevenue;
    }
    impression.precision = "estimated";
    ImpressionDataReady().Raise(impression);
}

void LocalAdNetwork::End(bool closedByViewer) {
    // Cleared and reloading before anyone is told: a listener may ask for the next ad at once.
    const Kind kind = m_shown->kind;
    m_shown.reset();
    StartLoad(kind == Kind::Interstitial ? m_interstitial : m_rewarded);
    if (kind == Kind::Interstitial) return InterstitialClosed().Raise();
    // An early close outranks the configured outcome, even NoAnswer.
    if (closedByViewer) return AnswerRewarded(RewardedResult::Skipped);
    switch (m_settings.rewardedOutcome) {
        case AdSettings::RewardedOutcome::Finished:
            return AnswerRewarded(RewardedResult::Finished);
        case AdSettings::RewardedOutcome::Skipped:
            return AnswerRewarded(RewardedResult::Skipped);
        case AdSettings::RewardedOutcome::Failed:
            return AnswerRewarded(RewardedResult::Failed);
        // Nothing is raised, although the slot is already loading its next ad.
        case AdSettings::RewardedOutcome::NoAnswer:
            return;
    }
}

}  // namespace Engine

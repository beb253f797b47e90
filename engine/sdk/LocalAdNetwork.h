#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/Random.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdSettings.h"

namespace Engine {

// An ad network that runs inside the game and behaves like a real one: starting and each load
// take the settings' latency, a load fills with the settings' fill rate (drawn from its own
// stream of the run's seed, so a seeded run repeats), a shown ad is loaded again afterwards, and
// each impression earns the settings' revenue. Without a display an ad answers on the next frame;
// a window that draws the ads (SetDisplayed) keeps each on screen for the settings' showSeconds
// or until the viewer closes it, which skips a rewarded video.
class LocalAdNetwork final : public AdNetwork {
  public:
    enum class Kind { Interstitial, Rewarded };
    struct OnScreen {
        Kind kind;
        float secondsLeft;
    };
    // A load that did not fill is tried again this many seconds later.
    static constexpr float kRetrySeconds = 2.0f;
    static constexpr const char* kNetworkName = "local";

    LocalAdNetwork(AdSettings settings, std::uint64_t seed);

    void Initialize(const std::string& appKey) override;
    bool IsInterstitialReady() const override { return m_interstitial.state == SlotState::Loaded; }
    bool IsRewardedReady() const override { return m_rewarded.state == SlotState::Loaded; }
    void ShowInterstitial() override { Show(Kind::Interstitial); }
    void ShowRewarded() override { Show(Kind::Rewarded); }
    void LoadBanner() override;
    void ShowBanner() override { m_bannerWanted = true; }
    void HideBanner() override { m_bannerWanted = false; }
    void Advance(float realSeconds) override;

    // For the window that draws the ads.
    void SetDisplayed(bool displayed) { m_displayed = displayed; }
    std::optional<OnScreen> Showing() const;
    bool BannerShown() const { return m_bannerWanted && m_banner.state == SlotState::Loaded; }
    // The viewer closed the ad on screen before its end.
    void CloseAd();

  private:
    enum class SlotState { Idle, Loading, NoFill, Loaded };
    struct Slot {
        SlotState state = SlotState::Idle;
        float wait = 0.0f;
    };
    struct Shown {
        Kind kind;
        float elapsed = 0.0f;
        bool opened = false;
        bool closedByViewer = false;
    };
    enum class Start { NotAsked, Starting, Started };

    void StartLoad(Slot& slot) { slot = {SlotState::Loading, m_settings.latencySeconds}; }
    // Returns whether the slot's ad finished loading now.
    bool AdvanceSlot(Slot& slot, float realSeconds);
    void Show(Kind kind);
    void AdvanceShow(float realSeconds);
    void Open(Kind kind);
    void End(bool closedByViewer);

    AdSettings m_settings;
    Random m_random;
    Start m_start = Start::NotAsked;
    float m_startWait = 0.0f;
    Slot m_interstitial;
    Slot m_rewarded;
    Slot m_banner;
    bool m_bannerWanted = false;
    std::optional<Shown> m_shown;
    double m_lifetimeRevenue = 0.0;
    bool m_displayed = false;
};

}  // namespace Engine

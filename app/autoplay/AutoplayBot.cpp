#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/UpgradeButtons.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Log.h"
#include "game/ads/AdsManager.h"

namespace MudRunner::Autoplay {

namespace {

// Steering feel: a drag starts when the runner is this far (units) from where it should be, and
// the finger lifts once it has stayed this close for a moment.
constexpr float kStartTolerance = 0.15f;
constexpr float kSettleTolerance = 0.05f;
constexpr double kLiftAfterSeconds = 0.25;
// Each frame the finger covers this share of the distance still to go, and at most this many
// of the interface's reference pixels: a quick but smooth swipe, alike at every window size.
constexpr float kDragShare = 0.5f;
constexpr float kMostPixelsPerFrame = 60.0f;
// Steering happens low on the screen, clear of the buttons, and re-grips before an edge.
constexpr float kSteerHeight = 0.2f;
constexpr float kEdgeMargin = 0.05f;
// A button is tapped once its screen has been still this long; the finger stays down a few
// frames; while the tapped button stays on the screen it is tapped again only after this long.
constexpr double kSettleSeconds = 0.3;
constexpr int kTapHoldFrames = 3;
constexpr double kRetapSeconds = 3.0;
// Between levels it buys the cheapest upgrade it can pay, at most this many on one screen, so
// that it always plays on.
constexpr int kMostUpgradeTaps = 3;
// The meter: CLAIM waits up to this much longer, drawn once a meter, so the needle stops anywhere.
constexpr double kMostClaimWaitSeconds = 1.0;
// The boss fight: the finger holds this long, then lifts for a shorter while than the game's
// shooting window lasts, so the weapons keep firing across the tap; a swipe sways this many
// pixels either side at this pace.
constexpr double kFightHoldSeconds = 2.0;
constexpr double kFightLiftSeconds = 0.3;
constexpr float kSwipeSway = 0.15f;  // share of the screen width
constexpr double kSwipeCycleSeconds = 1.5;

// What a player sees on the claim button: whether the ad behind it would play.
bool RewardedAdReady() {
    const auto* ads = Tarnel::Managers::AdsManager::Instance();
    return ads && ads->RewardedReady();
}

}  // namespace

void AutoplayBot::Collect(double realTime, std::vector<Engine::InputEvent>& out) {
    if (const auto variant = m_finish.Read(m_world); variant && m_pressing.empty()) {
        Fight(*variant, realTime, out);
        return;
    }
    m_fightPhaseSince = -1.0;
    if (const auto aim = m_goal.Read(m_world)) {
        if (!m_pressing.empty()) {
            Lift(out);  // a tap cut short by play starting
            return;
        }
        Steer(*aim, realTime, out);
        return;
    }
    if (m_touching && m_pressing.empty()) {
        Lift(out);  // the runner stopped: the steering phase is over
        return;
    }
    Tap(realTime, out);
}

void AutoplayBot::Lift(std::vector<Engine::InputEvent>& out) {
    out.push_back(Engine::InputEvent::Up(kFinger));
    m_touching = false;
    m_pressing.clear();
    m_pressingObject = nullptr;
    m_settledSince.reset();
}

void AutoplayBot::Fight(FinishPress::Variant variant, double realTime, std::vector<Engine::InputEvent>& out) {
    const auto width = static_cast<float>(m_input.ScreenWidth());
    const glm::vec2 rest{width * 0.5f, static_cast<float>(m_input.ScreenHeight()) * kSteerHeight};
    if (m_fightPhaseSince < 0.0) m_fightPhaseSince = realTime;
    const double phase = realTime - m_fightPhaseSince;
    if (!m_touching) {
        if (phase < kFightLiftSeconds && m_fightPhaseSince != realTime) return;
        m_position = rest;
        out.push_back(Engine::InputEvent::Down(kFinger, m_position));
        m_touching = true;
        m_fightPhaseSince = realTime;
        return;
    }
    if (variant == FinishPress::Variant::Swipe) {
        const double turn = phase / kSwipeCycleSeconds * 6.283185307179586;
        m_position.x = rest.x + width * kSwipeSway * static_cast<float>(std::sin(turn));
        out.push_back(Engine::InputEvent::Move(kFinger, m_position));
        return;
    }
    if (phase < kFightHoldSeconds) return;
    out.push_back(Engine::InputEvent::Up(kFinger));
    m_touching = false;
    m_fightPhaseSince = realTime;
}

void AutoplayBot::Steer(const SteeringGoal::Aim& aim, double realTime, std::vector<Engine::InputEvent>& out) {
    const float error = aim.target - aim.current;
    const auto width = static_cast<float>(m_input.ScreenWidth());
    if (!m_touching) {
        if (std::abs(error) <= kStartTolerance || aim.pixelsPerUnit <= 0.0f) return;
        m_position = {width * 0.5f, static_cast<float>(m_input.ScreenHeight()) * kSteerHeight};
        out.push_back(Engine::InputEvent::Down(kFinger, m_position));
        m_touching = true;
        return;
    }
    if (std::abs(error) <= kSettleTolerance) {
        if (!m_settledSince) m_settledSince = realTime;
        if (realTime - *m_settledSince >= kLiftAfterSeconds) Lift(out);
        return;
    }
    m_settledSince.reset();
    const float dx = std::clamp(error * aim.pixelsPerUnit * kDragShare, -kMostPixelsPerFrame, kMostPixelsPerFrame);
    const float x = m_position.x + dx * m_input.CanvasScale();
    if (x < width * kEdgeMargin || x > width * (1.0f - kEdgeMargin)) {
        Lift(out);  // out of room: the next frame grips again from the middle
        return;
    }
    m_position.x = x;
    out.push_back(Engine::InputEvent::Move(kFinger, m_position));
}

void AutoplayBot::Tap(double realTime, std::vector<Engine::InputEvent>& out) {
    if (!m_pressing.empty()) {
        if (--m_holdFrames > 0) return;
        Engine::Log::Get().Info("[Autoplay] tapped " + m_pressing);
        if (m_pressing == ScreenButtons::kClaim) m_claimTapped = true;
        m_shop.Tapped(m_pressing);
        m_offers.Tapped(m_pressing, m_pressingObject);
        // An upgrade button stays on its screen by design: another tap on it is another purchase.
        if (m_pressingUpgrade)
            ++m_upgradeTaps;
        else {
            m_lastTapped = m_pressingObject;
            m_lastTapTime = realTime;
        }
        Lift(out);
        return;
    }
    ScreenButtons screen(m_world);
    auto button = m_shop.NextStep(screen);
    if (!button) button = m_offers.Take(screen);
    if (!button) button = ChooseButton(screen);
    m_pressingUpgrade = false;
    if (!button || button->name != "NextButton")
        m_upgradeTaps = 0;
    else if (m_upgradeTaps < kMostUpgradeTaps)
        if (auto upgrade = UpgradeButtons::Cheapest(m_world, screen)) {
            button = std::move(upgrade);
            m_pressingUpgrade = true;
        }
    if (!button || button->object != m_lastTapped) m_lastTapped = nullptr;
    if (!button) {
        m_seen = nullptr;
        return;
    }
    // Screens slide and grow in: a button is still once its rectangle stops changing.
    if (button->object != m_seen || button->rect != m_seenRect) {
        m_seen = button->object;
        m_seenRect = button->rect;
        m_seenSince = realTime;
        return;
    }
    // A player watching the needle taps CLAIM when it looks right, not at a fixed moment.
    const double settle = kSettleSeconds + (button->name == ScreenButtons::kClaim ? m_claimWait : 0.0);
    if (realTime - m_seenSince < settle || !screen.OnTop(*button)) return;
    // A tapped button's screen takes a while to go; only a tap that did nothing is repeated.
    if (m_lastTapped && realTime - m_lastTapTime < kRetapSeconds) return;
    m_position = button->rect.Center();
    out.push_back(Engine::InputEvent::Down(kFinger, m_position));
    m_touching = true;
    m_pressing = button->name;
    m_pressingObject = button->object;
    m_holdFrames = kTapHoldFrames;
}

std::optional<ScreenButtons::Button> AutoplayBot::ChooseButton(const ScreenButtons& screen) {
    const auto claim = screen.Showing(ScreenButtons::kClaim);
    if (!claim) {
        m_claimChosen.reset();
        m_claimTapped = false;
        return screen.Showing();
    }
    if (!m_claimChosen) {
        m_claimChosen = RewardedAdReady() && (m_choices() & 1u) != 0;
        m_claimWait = std::uniform_real_distribution<double>(0.0, kMostClaimWaitSeconds)(m_choices);
        Engine::Log::Get().Info(std::string("[Autoplay] meter: ") + (*m_claimChosen ? "claims" : "collects"));
    }
    if (*m_claimChosen && !m_claimTapped) return claim;
    // A claim whose ad gave nothing leaves the meter up: the plain reward, once its button shows.
    return screen.Showing(ScreenButtons::kCollect);
}

}  // namespace MudRunner::Autoplay

/*
 * Swings a needle over multiplier zones and reports the plain reward or the reward times the last
 * zone entered. Setup loads the zones, resets the buttons and starts the swing routine, which
 * moves the needle every frame and selects a zone when it changes. The button handlers stop the
 * swing and raise an event with the amount, the claim going through a rewarded ad if there is an
 * ads manager. Routine and handlers share the base reward and the selected multiplier, so Setup
 * has to run before a click can pay the right amount.
 */
#include "game/ui/meter/ChanceMeter.h"

#include <algorithm>
#include <cstdio>

#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/sdk/ParameterSet.h"
#include "game/ads/AdsManager.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/LocalVariables.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ChanceMeter)

namespace Tarnel::UI {

namespace {

constexpr const char* kMeterTag = "[ChanceMeter] ";
// The remote interstitial placement that shows one as the plain reward is collected.
constexpr std::int32_t kCollectInterstitial = 1;

// The shipped defaults stand in when the game runs without its remote record.
const Data::Remote::ChancemeterData& ChanceMeterRecord() {
    // Static, because the function returns a reference that must outlive the call.
    static const Data::Remote::ChancemeterData defaults;
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    return remote ? remote->m_ChancemeterData : defaults;
}

std::string MeterEraseAll(std::string text, const std::string& part) {
    // The part must not be empty: an empty one is found at 0 every time and the loop would never
    // end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

// A panel growing in from nothing has no place to put the needle at yet (and a world position
// would turn into an endless local one).
bool Placeable(const Engine::SceneObject& indicator) {
    const Engine::Transform* parent = indicator.GetTransform().Parent();
    if (!parent) return true;
    const glm::vec3 scale = parent->LossyScale();
    return scale.x != 0.0f && scale.y != 0.0f;
}

// The shortest form that reads back as the same float: 2, 2.5, 1.25.
std::string MeterPlainNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Read from the record at each call; the swing asks every frame, so a changed speed takes effect
// in mid-swing.
float ChanceMeter::m_IndicatorSpeed() { return ChanceMeterRecord().m_IndicatorSpeed; }
float ChanceMeter::m_BtnCollectShowDelay() { return ChanceMeterRecord().m_BtnCollectShowDelay; }

std::string ChanceMeter::ZoneLabel(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    // 2 prints as "2.0" and becomes "x2", while 2.5 stays "x2.5". The ",0" covers locales that
    // print a decimal comma.
    return "x" + MeterEraseAll(MeterEraseAll(buffer, ".0"), ",0");
}

std::int64_t ChanceMeter::Multiplied(float multiplier, std::int64_t reward) {
    // 2.5 times 25 is 62.5 and pays 62. A float holds whole numbers exactly up to 16,777,216;
    // larger rewards may be rounded before they are multiplied.
    return static_cast<std::int64_t>(multiplier * static_cast<float>(reward));
}

std::string ChanceMeter::Amount(std::int64_t amount) const {
    return m_PrettyValue ? Core::Utilities::GetPrettyValue(amount) : std::to_string(amount);
}

void ChanceMeter::SetupValues() {
    const auto& entries = ChanceMeterRecord().m_Datas;
    // This runs at creation and again at each Setup, so the flag keeps the warning from repeating.
    if (entries.size() < m_Multipliers.size() && !m_shortRecordLogged) {
        m_shortRecordLogged = true;
        Engine::Log::Get().Warning(std::string(kMeterTag) + "The remote meter record has " +
                                   std::to_string(entries.size()) + " multipliers for " +
                                   std::to_string(m_Multipliers.size()) + " zones; the zones without one multiply by 1");
    }
    for (std::size_t i = 0; i < m_Multipliers.size(); ++i) {
        Multiplier& zone = m_Multipliers[i];
        zone.m_Value = i < entries.size() ? entries[i].m_Value : 1.0f;
        if (Engine::TextLabel* label = zone.m_ValueText.Get()) label->SetText(ZoneLabel(zone.m_Value));
    }
    // Without any multiplier a claim would pay the meter's first-ever default of 2.
    if (entries.empty()) m_SelectedMultiplyValue = 1.0f;
}

void ChanceMeter::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_BtnClaim.Get(), [this] { OnBtnClickRewardClaim(); });
    Core::UI::ListenToClicks(m_subscriptions, m_BtnCollect.Get(), [this] { OnBtnClickRewardCollect(); });
}

void ChanceMeter::Setup(std::int64_t _reward) {
    if (Engine::SceneObject* container = m_Container.Get()) {
        const auto* local = Data::LocalVariables::Instance();
        // Without the local variables the container is shown, as in every stage but the prototype.
        container->SetActive(!local || local->m_ProductionType != Data::ProductionType::Prototype);
    }
    if (Core::UI::CoreButton* collect = m_BtnCollect.Get()) collect->GetSceneObject().SetActive(false);
    if (Core::UI::CoreButton* claim = m_BtnClaim.Get()) claim->GetSceneObject().SetActive(true);
    // A collect leaves both buttons unusable, so they are turned on again for the new level end.
    SetButtonsUsable(true);
    if (Engine::TextLabel* text = m_RewardText.Get()) text->SetText("+" + Amount(_reward));
    // The zones get their values before the needle starts, because entering a zone copies its
    // value into the selected multiplier.
    SetupValues();
    StartMeter(_reward);
    // A timer left from an earlier Setup would show COLLECT before this one's delay is over.
    if (m_showCollect) StopRoutine(m_showCollect);
    m_showCollect = CallAfter(m_BtnCollectShowDelay(), [this] {
        // 0 means no timer is pending, so the next Setup does not try to stop one that has already
        // run.
        m_showCollect = 0;
        if (Core::UI::CoreButton* collect = m_BtnCollect.Get()) collect->GetSceneObject().SetActive(true);
    });
}

void ChanceMeter::StartMeter(std::int64_t _reward) {
    m_BaseReward = _reward;
    m_IsWorking = true;
    // No zone has index -1, so the first zone found under the needle counts as entered and its
    // bonus text is worked out from the new reward.
    m_zone = -1;
    // The old swing would not end by itself, since the flag it watches has just been set to true
    // again; two routines would then move one needle.
    if (m_swing) StopRoutine(m_swing);
    m_swing = StartRoutine(Swing());
}

Engine::Routine ChanceMeter::Swing() {
    float t = 0.0f;
    bool forward = true;
    while (m_IsWorking) {
        // The direction turns only at the ends, and t may run past them: from 0.9 a step of 0.2
        // gives 1.1, the needle is held at the end position, and the next t is 0.9 on the way
        // back.
        if (t >= 1.0f)
            forward = false;
        else if (t <= 0.0f)
            forward = true;
        if (m_Indicator && m_StartPos && m_EndPos && Placeable(*m_Indicator)) {
            const glm::vec3 from = m_StartPos->GetTransform().Position();
            const glm::vec3 to = m_EndPos->GetTransform().Position();
            glm::vec3 at = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
            at.y += m_IndicatorCurve.Evaluate(t);
            m_Indicator->GetTransform().SetPosition(at);
        }
        // Over a gap between zones the result is -1 and the last zone stays selected. Staying in
        // one zone does not replay the feedback.
        if (const int zone = ZoneUnderNeedle(); zone >= 0 && zone != m_zone) {
            m_zone = zone;
            EnterZone(m_Multipliers[static_cast<std::size_t>(zone)]);
        }
        // At a speed of 0.5 one crossing takes 2 seconds, whatever the frame rate.
        const float step = GetWorld().GetTime().Delta() * m_IndicatorSpeed();
        t += forward ? step : -step;
        co_await Engine::NextFrame{};
    }
    // StopMeter only clears the flag; the routine ends when it next resumes and drops its id here,
    // so StartMeter has nothing old to stop.
    m_swing = 0;
}

int ChanceMeter::ZoneUnderNeedle() const {
    if (!m_Indicator) return -1;
    const glm::vec3 needle = m_Indicator->GetTransform().Position();
    for (std::size_t i = 0; i < m_Multipliers.size(); ++i) {
        Engine::RectTransform* rect = m_Multipliers[i].m_Collider.Get();
        if (!rect) continue;
        const Engine::Rect area = rect->ScreenRect();
        // Only x is compared, so the needle's rise along the curve does not matter. The right edge
        // is left out: with zones 0 to 100 and 100 to 200, x = 100 belongs to the second alone.
        if (needle.x >= area.min.x && needle.x < area.max.x) return static_cast<int>(i);
    }
    return -1;
}

void ChanceMeter::EnterZone(const Multiplier& zone) {
    m_SelectedMultiplyValue = zone.m_Value;
    if (Engine::TextLabel* text = m_RewardMultiplierText.Get()) text->SetText(MeterPlainNumber(zone.m_Value));
    if (Engine::TextLabel* text = m_BonusRewardText.Get())
        text->SetText("+" + Amount(Multiplied(zone.m_Value, m_BaseReward)));
    if (Engine::FeedbackSequence* feedback = m_OnChangeValueFeedback.Get()) feedback->Play();
}

void ChanceMeter::SetButtonsUsable(bool usable) {
    if (Core::UI::CoreButton* claim = m_BtnClaim.Get()) claim->SetInteractable(usable);
    if (Core::UI::CoreButton* collect = m_BtnCollect.Get()) collect->SetInteractable(usable);
}

void ChanceMeter::OnBtnClickRewardClaim() {
    const float multiplier = m_SelectedMultiplyValue;
    const auto parameters = Engine::ParameterSet().Set("Multiplier Value", multiplier);
    UiAnalytics::Report("btn_rewardcalim_tapped", parameters);
    StopMeter();
    // The amount is fixed before the ad is shown, and the callback carries this copy: a base of
    // 100 in a 2.5 zone pays 250 when the ad succeeds.
    const std::int64_t reward = Multiplied(multiplier, m_BaseReward);
    Engine::Log::Get().Info(kMeterTag + std::string("Base Reward:") + std::to_string(m_BaseReward));
    Engine::Log::Get().Info(kMeterTag + std::string("m_SelectedMultiplyValue:") + MeterPlainNumber(multiplier));
    Engine::Log::Get().Info(kMeterTag + std::string("reward:") + std::to_string(reward));
    // Keeps a second claim or a collect from being clicked while the ad's outcome is open.
    SetButtonsUsable(false);
    // The ad's callbacks hold a handle instead of the bare pointer, so they can tell when the
    // meter is gone and then do nothing.
    const Engine::Handle<ChanceMeter> self(this);
    auto* ads = Managers::AdsManager::Instance();
    if (!ads) {
        // No ad service to ask: the player is not made to pay for its absence.
        SetButtonsUsable(true);
        onRewardClaimed.Raise(reward);
        return;
    }
    // Used for a skipped and a failed ad: nothing is paid and the needle stays stopped, so another
    // claim asks for the same multiplier, and COLLECT is open again.
    auto usableAgain = [self] {
        if (self) self->SetButtonsUsable(true);
    };
    ads->ShowRewarded(
        "chance_meter", parameters,
        [self, reward] {
            if (!self) return;
            self->SetButtonsUsable(true);
            self->onRewardClaimed.Raise(reward);
        },
        usableAgain, usableAgain);
}

void ChanceMeter::OnBtnClickRewardCollect() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    // The interstitial is asked for without a callback, so the reward does not depend on its
    // outcome. Without the remote record none is asked for.
    if (remote && remote->m_Parameters.m_InterPlacementId == kCollectInterstitial)
        if (auto* ads = Managers::AdsManager::Instance()) ads->ShowInterstitial();
    // The buttons stay unusable after a collect until the next Setup, so the reward cannot be
    // taken twice.
    SetButtonsUsable(false);
    UiAnalytics::Tapped("btn_rewardcollect_tapped");
    StopMeter();
    onRewardCollected.Raise(m_BaseReward);
}

}  // namespace Tarnel::UI

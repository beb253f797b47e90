#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/core/CoreButton.h"

namespace Tarnel::UI {

// The reward multiplier bar of the level-end panel: a needle swings to and fro across zones that
// each show a multiplier. CLAIM pays the reward times the zone under the needle for a rewarded
// ad; COLLECT, shown a little later, takes the plain reward at once. The meter only reports the
// chosen amount; the completion screen banks it.
class ChanceMeter : public Engine::Component {
public:
    // One zone of the bar. The needle is in the zone while its centre is over the zone's rectangle.
    struct Multiplier {
        Engine::Handle<Engine::RectTransform> m_Collider;
        Engine::Handle<Engine::TextLabel> m_ValueText;
        float m_Value = 1.0f;
        BOOST_DESCRIBE_CLASS(Multiplier, (), (m_Collider, m_ValueText, m_Value), (), ())
    };

    // Raised with the multiplied reward after a claim's ad, with the plain reward after a collect.
    Engine::Notification<std::int64_t> onRewardClaimed;
    Engine::Notification<std::int64_t> onRewardCollected;

    Engine::Handle<Engine::SceneObject> m_Container;
    ENGINE_NOTE(ChanceMeter, m_Container, "the meter's visible part, hidden in the prototype stage", "")
    Engine::Handle<Engine::SceneObject> m_Indicator;
    ENGINE_NOTE(ChanceMeter, m_Indicator, "the swinging needle", "")
    Engine::Handle<Engine::SceneObject> m_StartPos;
    Engine::Handle<Engine::SceneObject> m_EndPos;
    ENGINE_NOTE(ChanceMeter, m_EndPos, "the needle swings between m_StartPos and here", "")
    Engine::Handle<Engine::FeedbackSequence> m_OnChangeValueFeedback;
    ENGINE_NOTE(ChanceMeter, m_OnChangeValueFeedback, "played when the needle enters another zone", "")
    Engine::Handle<Core::UI::CoreButton> m_BtnClaim;
    Engine::Handle<Core::UI::CoreButton> m_BtnCollect;
    Engine::Handle<Engine::TextLabel> m_RewardMultiplierText;
    Engine::Handle<Engine::TextLabel> m_BonusRewardText;
    ENGINE_NOTE(ChanceMeter, m_BonusRewardText, "the multiplied reward", "")
    Engine::Handle<Engine::TextLabel> m_RewardText;
    ENGINE_NOTE(ChanceMeter, m_RewardText, "the plain reward", "")
    float m_SelectedMultiplyValue = 2.0f;
    ENGINE_STATE(ChanceMeter, m_SelectedMultiplyValue, "the multiplier of the zone the needle entered last")
    std::vector<Multiplier> m_Multipliers;
    ENGINE_NOTE(ChanceMeter, m_Multipliers, "the zones, in the order of the remote multiplier table", "")
    bool m_IsWorking = false;
    ENGINE_STATE(ChanceMeter, m_IsWorking, "the needle is swinging")
    Engine::AnimationCurve m_IndicatorCurve;
    ENGINE_NOTE(ChanceMeter, m_IndicatorCurve, "the needle's rise over the swing, by progress 0..1", "px")
    std::int64_t m_BaseReward = 0;
    ENGINE_STATE(ChanceMeter, m_BaseReward, "the reward being multiplied")
    bool m_PrettyValue = false;
    ENGINE_NOTE(ChanceMeter, m_PrettyValue, "amounts in the short number form (1.5K)", "")

    // The swing speed (progress per second) and the delay before COLLECT shows (seconds), both
    // kept in the remote meter record.
    static float m_IndicatorSpeed();
    static float m_BtnCollectShowDelay();

    // A zone's label: "x" and the value with one decimal, a trailing ".0" dropped (x2, x1.5, x10).
    static std::string ZoneLabel(float value);
    // The multiplied reward, as the meter computes it (a float product, truncated).
    static std::int64_t Multiplied(float multiplier, std::int64_t reward);

    // Starts the meter for one level end with its plain reward.
    void Setup(std::int64_t _reward);
    // The zones' multipliers and labels from the remote record; a zone the record does not
    // reach multiplies by 1 (logged once).
    void SetupValues();
    void StartMeter(std::int64_t _reward);
    void StopMeter() { m_IsWorking = false; }
    void OnBtnClickRewardClaim();
    void OnBtnClickRewardCollect();

    void OnCreated() override { SetupValues(); }
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ChanceMeter, (Engine::Component),
                         (m_Container, m_Indicator, m_StartPos, m_EndPos, m_OnChangeValueFeedback, m_BtnClaim,
                          m_BtnCollect, m_RewardMultiplierText, m_BonusRewardText, m_RewardText,
                          m_SelectedMultiplyValue, m_Multipliers, m_IsWorking, m_IndicatorCurve, m_BaseReward,
                          m_PrettyValue),
                         (), ())

private:
    Engine::Routine Swing();
    // The zone under the needle changed: its multiplier is the one a claim pays.
    void EnterZone(const Multiplier& zone);
    int ZoneUnderNeedle() const;
    void SetButtonsUsable(bool usable);
    std::string Amount(std::int64_t amount) const;

    Engine::RoutineId m_swing = 0;
    Engine::RoutineId m_showCollect = 0;
    int m_zone = -1;  // the zone the needle is in
    bool m_shortRecordLogged = false;
};

}  // namespace Tarnel::UI

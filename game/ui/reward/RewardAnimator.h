#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/pool/ObjectPooler.h"

namespace Tarnel::Plugins::RewardAnimator {

// The coin shower of the completion screen: pooled coins burst out around a spawn point, each
// drifts to a spot near it and flies on to the target (the currency bar), scaled by a curve on the
// way, while a label counts the reward up. Coins are staggered by the same delay and move at the
// same speeds, so the last to start is the last to arrive.
class RewardAnimator : public Engine::Component {
public:
    using Action = std::function<void()>;

    Engine::Handle<Engine::SceneObject> m_SpawnPoint;
    ENGINE_NOTE(RewardAnimator, m_SpawnPoint, "where the coins appear (its position and rotation)", "")
    Engine::Handle<Engine::SceneObject> m_TargetPoint;
    ENGINE_NOTE(RewardAnimator, m_TargetPoint, "where the coins fly to; followed while it moves", "")
    Engine::Handle<Pool::ObjectPooler> m_Pool;
    ENGINE_NOTE(RewardAnimator, m_Pool, "the coins; its pool size is the number of coins in a shower", "")
    Engine::Handle<Engine::TextLabel> m_CurrencyAmountText;
    Engine::Handle<Engine::FeedbackSequence> m_SpawnFeedbacks;
    ENGINE_NOTE(RewardAnimator, m_SpawnFeedbacks, "played as each coin starts its drift", "")
    Engine::Handle<Engine::FeedbackSequence> m_ReachTargetFeedback;
    ENGINE_NOTE(RewardAnimator, m_ReachTargetFeedback, "played as each coin arrives", "")
    float m_SpawnRadius = 100.0f;
    ENGINE_NOTE(RewardAnimator, m_SpawnRadius, "radius of the drift spots around the spawn point", "px")
    bool m_PrettyValue = false;
    ENGINE_NOTE(RewardAnimator, m_PrettyValue, "the label in the short number form (1.5K)", "")
    Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    ENGINE_NOTE(RewardAnimator, m_ScaleCurve, "a coin's scale over its flight, by progress 0..1", "")
    float m_MoveRadiusSpeed = 2.0f;
    ENGINE_NOTE(RewardAnimator, m_MoveRadiusSpeed, "drift speed, progress per second", "1/s")
    float m_MoveTargetSpeed = 1.5f;
    ENGINE_NOTE(RewardAnimator, m_MoveTargetSpeed, "flight speed, progress per second", "1/s")
    float m_CurrencyUpdateSpeed = 1.0f;
    ENGINE_NOTE(RewardAnimator, m_CurrencyUpdateSpeed, "label count-up speed, progress per second", "1/s")
    float m_BeforeSpawnDelay = 0.0f;
    ENGINE_NOTE(RewardAnimator, m_BeforeSpawnDelay, "from the start request to the first coin", "s")
    float m_PerCurrencyDelay = 0.02f;
    ENGINE_NOTE(RewardAnimator, m_PerCurrencyDelay, "stagger between two coins", "s")
    float m_CurrencyUpdateDelay = 1.0f;
    ENGINE_NOTE(RewardAnimator, m_CurrencyUpdateDelay, "from the label's showing to its count-up", "s")

    // One shower; _onStart runs when the first coin starts, _onComplete once the last has arrived
    // and every coin is back in the pool. Showers may overlap.
    void StartAnim(Action _onStart = {}, Action _onComplete = {});
    // The label counts up to this amount instead of the level's coins times the income; the
    // completion screen names the reward it banks, since banking empties the level's coins.
    void ShowAmount(std::int64_t amount) { m_amount = amount; }
    // The label's text for an amount: "$" and the short form, or "$" and the whole number ("" for 0).
    static std::string LabelText(std::int64_t shown, bool pretty);

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(RewardAnimator, (Engine::Component),
                         (m_SpawnPoint, m_TargetPoint, m_Pool, m_CurrencyAmountText, m_SpawnFeedbacks,
                          m_ReachTargetFeedback, m_SpawnRadius, m_PrettyValue, m_ScaleCurve, m_MoveRadiusSpeed,
                          m_MoveTargetSpeed, m_CurrencyUpdateSpeed, m_BeforeSpawnDelay, m_PerCurrencyDelay,
                          m_CurrencyUpdateDelay),
                         (), ())

private:
    Engine::Routine CountUp();
    Engine::Routine Spawn(Action onStart, Action onComplete);
    Engine::Routine AnimateCoin(Engine::Handle<Engine::SceneObject> coin, float delay);
    Engine::Routine Drift(Engine::Handle<Engine::SceneObject> coin, float delay);
    Engine::Routine Fly(Engine::Handle<Engine::SceneObject> coin);
    std::int64_t LabelTarget(float incomeFactor) const;

    std::optional<std::int64_t> m_amount;
};

}  // namespace Tarnel::Plugins::RewardAnimator

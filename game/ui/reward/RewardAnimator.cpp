/*
 * Plays a coin shower and a counting label as coroutines that run side by side. Enabling starts
 * CountUp, which waits and then raises the label frame by frame. StartAnim starts Spawn, which
 * borrows coins from the pool, runs AnimateCoin for each (Drift, then Fly) and itself awaits the
 * last one, so that its end marks the end of the shower. Coins are held by handle and tested again
 * on each step of a movement, since one may be destroyed between frames.
 */
#include "game/ui/reward/RewardAnimator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/incremental/IncrementalManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Plugins::RewardAnimator::RewardAnimator)

namespace Tarnel::Plugins::RewardAnimator {

namespace {

// Blends each axis as a plain number and doesn't look for the shorter way round: from 350 to 10,
// the halfway point is 180.
glm::vec3 CoinLerpEuler(const glm::vec3& from, const glm::vec3& to, float t) { return from + (to - from) * t; }

// Euler angles in 0..360, as the interpolation starts from them.
glm::vec3 CoinPositiveEuler(const glm::vec3& degrees) {
    // fmod keeps the sign of its first argument, so 360 is added beforehand: -90 becomes 270 and
    // 370 becomes 10. This holds for angles from -360 up.
    return {std::fmod(degrees.x + 360.0f, 360.0f), std::fmod(degrees.y + 360.0f, 360.0f),
            std::fmod(degrees.z + 360.0f, 360.0f)};
}

}  // namespace

std::string RewardAnimator::LabelText(std::int64_t shown, bool pretty) {
    if (pretty) return "$" + Core::Utilities::GetPrettyValue(shown);
    return "$" + (shown == 0 ? std::string() : std::to_string(shown));
}

void RewardAnimator::OnEnabled() {
    // Drops an amount named before this enabling, so ShowAmount has to be called after the object
    // is switched on. CountUp asks for the target on each frame, so an amount named during the
    // initial delay still counts.
    m_amount.reset();
    StartRoutine(CountUp());
}

std::int64_t RewardAnimator::LabelTarget(float incomeFactor) const {
    if (m_amount) return *m_amount;
    const auto* player = Data::Local::PlayerData::Instance();
    const auto coins = player ? player->m_Data.m_InGameCurrencies.m_Coin.m_Value : 0;
    // The cast cuts off the fraction: a factor of 1.5 and 5 coins give 7.
    return static_cast<std::int32_t>(incomeFactor * static_cast<float>(coins));
}

Engine::Routine RewardAnimator::CountUp() {
    if (Engine::TextLabel* label = m_CurrencyAmountText.Get()) label->SetText("");
    co_await Engine::WaitSeconds{m_CurrencyUpdateDelay};
    const float incomeFactor = IncrementalIdle::IncrementalManager::CurrentValue("Income").value_or(1.0f);
    // Running on to 1.1 with the share clamped at 1 leaves room for a frame at the full amount: a
    // step from 0.98 to 1.03 still writes all of it. With a target of 200, t = 0.25 shows 50.
    for (float t = 0.0f; t < 1.1f; t += GetWorld().GetTime().Delta() * m_CurrencyUpdateSpeed) {
        const auto target = static_cast<float>(LabelTarget(incomeFactor));
        const auto shown = static_cast<std::int64_t>(std::llround(target * std::clamp(t, 0.0f, 1.0f)));
        if (Engine::TextLabel* label = m_CurrencyAmountText.Get()) label->SetText(LabelText(shown, m_PrettyValue));
        co_await Engine::NextFrame{};
    }
}

void RewardAnimator::StartAnim(Action _onStart, Action _onComplete) {
    StartRoutine(Spawn(std::move(_onStart), std::move(_onComplete)));
}

Engine::Routine RewardAnimator::Spawn(Action onStart, Action onComplete) {
    co_await Engine::WaitSeconds{m_BeforeSpawnDelay};
    Pool::ObjectPooler* pool = m_Pool.Get();
    Engine::SceneObject* spawn = m_SpawnPoint.Get();
    const std::int32_t count = pool ? pool->PoolSize : 0;
    std::vector<Engine::Handle<Engine::SceneObject>> coins;
    for (std::int32_t i = 0; i < count; ++i) {
        Engine::SceneObject* coin = pool->GetPooledInstance();
        if (!coin) break;  // a pool that may not grow has lent every coin to an earlier shower
        if (spawn) {
            coin->GetTransform().SetPosition(spawn->GetTransform().Position());
            coin->GetTransform().SetRotation(spawn->GetTransform().Rotation());
        }
        coins.emplace_back(coin);
        coin->SetActive(true);
    }
    // With no pool or no free coin both callbacks still run, so a caller that waits for onComplete
    // isn't left hanging.
    if (coins.empty()) {
        if (onStart) onStart();
        if (onComplete) onComplete();
        co_return;
    }
    // All coins but the last run on their own; the last has the longest delay and is awaited
    // below. With 10 coins and a stagger of 0.02 s, these start after 0 to 0.16 s and the awaited
    // one after 0.18 s.
    for (std::size_t i = 0; i + 1 < coins.size(); ++i)
        StartRoutine(AnimateCoin(coins[i], m_PerCurrencyDelay * static_cast<float>(i)));
    if (onStart) onStart();
    co_await AnimateCoin(coins.back(), m_PerCurrencyDelay * static_cast<float>(coins.size() - 1));
    // Coins are switched off together and not as they land, so an early one stays at the target
    // until the last has arrived.
    for (const auto& coin : coins)
        if (coin) coin->SetActive(false);
    if (onComplete) onComplete();
}

Engine::Routine RewardAnimator::AnimateCoin(Engine::Handle<Engine::SceneObject> coin, float delay) {
    co_await Drift(coin, delay);
    co_await Fly(coin);
}

Engine::Routine RewardAnimator::Drift(Engine::Handle<Engine::SceneObject> coin, float delay) {
    if (delay > 0.0f) co_await Engine::WaitSeconds{delay};
    if (!coin) co_return;
    if (Engine::FeedbackSequence* feedback = m_SpawnFeedbacks.Get()) feedback->Play();
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    const glm::vec3 start = m_SpawnPoint ? m_SpawnPoint->GetTransform().Position() : coin->GetTransform().Position();
    const glm::vec2 offset = random.InsideUnitCircle() * m_SpawnRadius;
    const glm::vec3 spot{start.x + offset.x, start.y + offset.y, start.z};
    const glm::vec3 to{0.0f, 0.0f, static_cast<float>(random.Range(0, 360))};
    const glm::vec3 from = CoinPositiveEuler(coin->GetTransform().LocalEulerAngles());
    // At a speed of 2 the drift lasts about half a second. The loop ends without applying a share
    // of 1, so the coin stops just short of its spot.
    for (float t = 0.0f; t < 1.0f; t += GetWorld().GetTime().Delta() * m_MoveRadiusSpeed) {
        if (!coin) co_return;
        const float share = std::clamp(t, 0.0f, 1.0f);
        coin->GetTransform().SetPosition(start + (spot - start) * share);
        coin->GetTransform().SetLocalEulerAngles(CoinLerpEuler(from, to, share));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine RewardAnimator::Fly(Engine::Handle<Engine::SceneObject> coin) {
    if (!coin) co_return;
    Engine::Transform& moved = coin->GetTransform();
    // Starting from the coin's actual position, and not from the spot Drift aimed at, keeps the
    // change of movement free of a jump.
    const glm::vec3 start = moved.Position();
    const glm::vec3 from = CoinPositiveEuler(moved.LocalEulerAngles());
    const float targetAngle = m_TargetPoint ? m_TargetPoint->GetTransform().EulerAngles().z : 0.0f;
    const glm::vec3 to{0.0f, 0.0f, targetAngle};
    for (float t = 0.0f; t < 1.0f; t += GetWorld().GetTime().Delta() * m_MoveTargetSpeed) {
        if (!coin) co_return;
        const float share = std::clamp(t, 0.0f, 1.0f);
        // Without a target point the coin stays where it is, but still turns, scales and takes the
        // full flight time, so the shower's timing doesn't change.
        const glm::vec3 target = m_TargetPoint ? m_TargetPoint->GetTransform().Position() : start;
        coin->GetTransform().SetPosition(start + (target - start) * share);
        coin->GetTransform().SetLocalEulerAngles(CoinLerpEuler(from, to, share));
        coin->GetTransform().SetLocalScale(glm::vec3(1.0f) * m_ScaleCurve.Evaluate(t));
        co_await Engine::NextFrame{};
    }
    if (Engine::FeedbackSequence* feedback = m_ReachTargetFeedback.Get()) feedback->Play();
}

}  // namespace Tarnel::Plugins::RewardAnimator

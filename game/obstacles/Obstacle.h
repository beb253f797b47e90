#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>

#include "engine/data/TemplateRef.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/flow/events/EventParams.h"
#include "game/runner/interactables/Interactable.h"

namespace Tarnel::RunnerGenerator {

// Something on the track that the player shoots down. The carried weapons (tag "Weapon")
// bumping into it push the runner back, and one bump more than m_HitBackCount breaks it;
// projectiles call OnInteraction directly, one call per hit, and each kind takes its damage.
class Obstacle : public Interactable {
public:
    std::function<void()> OnBreak;  // invoked at the end of the base break when set
    bool m_GiveMoney = false;
    std::int32_t m_Money = 100;
    bool m_UseHat = false;
    Engine::TemplateRef m_HatObject;
    std::int32_t m_HitBackCount = 3;
    Engine::Handle<Engine::SceneObject> m_HatPlaceholder;
    Engine::Handle<Engine::FeedbackSequence> m_BreakFeedback;
    std::int32_t m_HitBackIndex = 0;  // bumps so far; not stored

    void OnEnabled() override;
    void OnStart() override;
    void OnInteraction(Engine::Collider& _collider) override;
    virtual void Break();

    bool IsBroken() const { return m_broken; }

    BOOST_DESCRIBE_CLASS(Obstacle, (Interactable),
                         (m_GiveMoney, m_Money, m_UseHat, m_HatObject, m_HitBackCount, m_HatPlaceholder, m_BreakFeedback),
                         (), ())

protected:
    // When a kind recomputes its elements (health, labels) from the upgrades.
    enum class Refresh {
        Never,
        OnLevelSetup,             // on "LevelSetupEnd"
        OnLevelSetupAndInPlay,    // on "LevelSetupEnd", and when enabled while the game is playing
        WhenEnabled,              // each time it is enabled, without the event
    };
    virtual Refresh RefreshMode() const { return Refresh::OnLevelSetup; }
    virtual void RefreshElements() {}

    // Breaks at most once: a bump that breaks and the damage of the same interaction must not pay twice.
    void BreakOnce();
    // The runner's current damage truncated toward zero (0 without a runner).
    static std::int32_t CurrentDamage();
    Engine::SceneObject* Hat() const { return m_hat.Get(); }

private:
    void HandleLevelSetupEnd(const Managers::EventParams*);

    Engine::Handle<Engine::SceneObject> m_hat;
    bool m_broken = false;
};

}  // namespace Tarnel::RunnerGenerator

#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "game/runner/interactables/Interactable.h"

namespace Tarnel::RunnerGenerator {

// An upright frame the runner runs through. Each touching scene object passes once, and the
// memory is shared with the related gates, so of a left/right pair only one can be taken.
class Gate : public Interactable {
public:
    std::vector<Engine::Handle<Gate>> m_RelatedGates;
    std::vector<Engine::Handle<Engine::SceneObject>> m_InteractedObjects;
    float m_Frequency = 1.0f;         // sideways oscillation, radians per second of game time
    float m_Amplitude = 1.0f;         // sideways oscillation about world x = 0
    float m_ForwardMoveSpeed = 2.0f;  // forward travel per frame
    bool m_Moveable = false;
    bool m_BulletInteracted = false;  // a movable gate starts moving once it is first shot
    // Played once, when the runner's first weapon passes through; a projectile's hit, which is
    // an interaction too, does not play it.
    Engine::Handle<Engine::FeedbackSequence> m_PassFeedback;

    bool IsValidInteraction(Engine::Collider& _collider) override;
    void OnTriggerEnter(Engine::Collider& _other) override;
    void OnInteraction(Engine::Collider& _collider) override;
    void OnFrame() override;

    bool HasPassed(const Engine::SceneObject& object) const;

    BOOST_DESCRIBE_CLASS(Gate, (Interactable),
                         (m_RelatedGates, m_InteractedObjects, m_Frequency, m_Amplitude, m_ForwardMoveSpeed, m_Moveable,
                          m_BulletInteracted, m_PassFeedback),
                         (), ())

private:
    bool m_passFeedbackPlayed = false;
};

}  // namespace Tarnel::RunnerGenerator

/*
 * Lets an object pass a gate, or a group of related gates, once by way of the trigger.
 * OnInteraction records the passer, and IsValidInteraction turns recorded objects away.
 * Separately, a moveable gate starts to sway and advance once m_BulletInteracted is set.
 */
#include "game/obstacles/gates/Gate.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Runtime.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

namespace Tarnel::RunnerGenerator {

bool Gate::HasPassed(const Engine::SceneObject& object) const {
    return std::any_of(m_InteractedObjects.begin(), m_InteractedObjects.end(),
                       [&](const Engine::Handle<Engine::SceneObject>& passed) { return passed == &object; });
}

bool Gate::IsValidInteraction(Engine::Collider& _collider) {
    return Interactable::IsValidInteraction(_collider) && !HasPassed(_collider.GetSceneObject());
}

void Gate::OnTriggerEnter(Engine::Collider& _other) {
    // Only the runner's weapons reach a gate by trigger entry and pass its filter; projectiles
    // call OnInteraction directly.
    const bool passing = IsValidInteraction(_other);
    // The validity is taken before this call because it turns false as soon as OnInteraction has
    // recorded the object.
    Interactable::OnTriggerEnter(_other);
    if (!passing || m_passFeedbackPlayed) return;
    // One flag for the whole gate: several weapons entering one after another still play the
    // feedback once.
    m_passFeedbackPlayed = true;
    if (m_PassFeedback) m_PassFeedback->Play();
}

void Gate::OnInteraction(Engine::Collider& _collider) {
    Interactable::OnInteraction(_collider);
    Managers::EventManager::TriggerEvent(Managers::EventNames::kGateTrigger);
    Engine::SceneObject& passer = _collider.GetSceneObject();
    m_InteractedObjects.emplace_back(passer);
    // Passing one gate uses up its related gates for the same object, without running their own
    // OnInteraction.
    for (const auto& related : m_RelatedGates)
        if (related) related->m_InteractedObjects.emplace_back(passer);
}

void Gate::OnFrame() {
    if (!m_Moveable || !m_BulletInteracted) return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const auto time = static_cast<float>(Engine::Runtime::Get().GetTime().GameTime());
    // The sine sets x outright, between -m_Amplitude and m_Amplitude, while z builds on the
    // current position.
    transform.SetPosition({m_Amplitude * std::sin(time * m_Frequency), position.y, position.z + m_ForwardMoveSpeed});
}

}  // namespace Tarnel::RunnerGenerator

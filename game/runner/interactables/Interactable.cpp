#include "game/runner/interactables/Interactable.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/core/utilities/Utilities.h"

namespace Tarnel::RunnerGenerator {

void Interactable::OnTriggerEnter(Engine::Collider& _other) {
    if (IsValidInteraction(_other)) OnInteraction(_other);

    // The finish and the solo run clear whatever is still standing on their stretch of track.
    const Engine::SceneObject& other = _other.GetSceneObject();
    const bool clearedByFinish = other.CompareTag("Finish") && !GetSceneObject().CompareTag("BossStickman");
    if (clearedByFinish || other.CompareTag("SoloLevel")) {
        Engine::Log::Get().Info(ObjectName());
        GetSceneObject().SetActive(false);
    }
}

void Interactable::OnInteraction(Engine::Collider&) {
    if (m_InteractionFeedback) m_InteractionFeedback->Play();
    if (m_DestroyOnInteraction) DestroyObj();
}

bool Interactable::IsValidInteraction(Engine::Collider& _collider) {
    const Engine::SceneObject& other = _collider.GetSceneObject();
    return m_InteractionLayers.Contains(other.Layer()) &&
           std::find(m_InteractionTags.begin(), m_InteractionTags.end(), other.Tag()) != m_InteractionTags.end();
}

void Interactable::DestroyObj() {
    // Never within the caller's callback, even with no delay: the delayed call runs next frame at
    // the earliest, and does nothing if this object is gone by then.
    Core::Utilities::DelayedCall(m_DestroyDelay, [self = Engine::Handle<Interactable>(this)] {
        if (!self) return;
        self->ToggleColliders(false);
        if (self->m_Container) self->m_Container->SetActive(false);
    });
}

void Interactable::ToggleColliders(bool _value) {
    for (const auto& collider : m_Colliders)
        if (collider) collider->SetEnabled(_value);
}

}  // namespace Tarnel::RunnerGenerator

/*
 * Raises an event in two stages: the bindings set in content act first, in their order, then the
 * code listeners are told with the same subject. Perform carries out one binding's action on one
 * object.
 */
#include "engine/feedback/DesignerEvent.h"

#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/SceneObject.h"

namespace Engine {

namespace {

void Perform(DesignerAction action, SceneObject& object) {
    switch (action) {
        case DesignerAction::Activate: object.SetActive(true); return;
        case DesignerAction::Deactivate: object.SetActive(false); return;
        case DesignerAction::Toggle: object.SetActive(!object.ActiveSelf()); return;
        case DesignerAction::PlayFeedbacks:
            // Acts on all the sequences of this object; with none, nothing happens.
            for (FeedbackSequence* sequence : object.GetComponents<FeedbackSequence>()) sequence->Play();
            return;
        case DesignerAction::StopFeedbacks:
            for (FeedbackSequence* sequence : object.GetComponents<FeedbackSequence>()) sequence->Stop();
            return;
    }
}

}  // namespace

bool DesignerEvent::HasListeners() const { return !m_Bindings.empty() || !m_listeners.Empty(); }

void DesignerEvent::Raise(SceneObject* subject) const {
    // A binding's action may destroy what a later binding names: each target is looked up as it comes.
    for (const DesignerBinding& binding : m_Bindings) {
        // With a null subject, bindings on the subject are skipped while those with their own
        // target still run.
        SceneObject* object = binding.m_OnSubject ? subject : binding.m_Target.Get();
        if (object) Perform(binding.m_Action, *object);
    }
    m_listeners.Raise(subject);
}

}  // namespace Engine

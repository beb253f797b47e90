#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace Tarnel::RunnerGenerator {

// Anything on the track that reacts when something touches it. The trigger filter (layers and
// tags) decides which touching colliders count; projectiles skip the filter and call
// OnInteraction directly. The destroy only hides the object: its scene object stays active.
class Interactable : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Collider>> m_Colliders;
    Engine::Handle<Engine::SceneObject> m_Container;
    Engine::Handle<Engine::FeedbackSequence> m_InteractionFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_IdleFeedback;
    Engine::LayerMask m_InteractionLayers;
    std::vector<std::string> m_InteractionTags;
    bool m_DestroyOnInteraction = false;
    float m_DestroyDelay = 0.0f;

    void OnTriggerEnter(Engine::Collider& _other) override;
    virtual void OnInteraction(Engine::Collider& _collider);
    virtual bool IsValidInteraction(Engine::Collider& _collider);
    virtual void DestroyObj();
    virtual void ToggleColliders(bool _value);

    BOOST_DESCRIBE_CLASS(Interactable, (Engine::Component),
                         (m_Colliders, m_Container, m_InteractionFeedback, m_IdleFeedback, m_InteractionLayers,
                          m_InteractionTags, m_DestroyOnInteraction, m_DestroyDelay),
                         (), ())
};

}  // namespace Tarnel::RunnerGenerator

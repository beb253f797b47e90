#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"

namespace Engine {

class SceneObject;

// What a designer's binding does when its event is raised.
enum class DesignerAction { Activate, Deactivate, Toggle, PlayFeedbacks, StopFeedbacks };
BOOST_DESCRIBE_ENUM(DesignerAction, Activate, Deactivate, Toggle, PlayFeedbacks, StopFeedbacks)

// One binding of a designer event: an action on m_Target, or, with m_OnSubject, on the object the
// event carries (a spawned object, say). PlayFeedbacks and StopFeedbacks act on the object's
// feedback sequences. A target destroyed meanwhile is skipped.
struct DesignerBinding {
    Handle<SceneObject> m_Target;
    bool m_OnSubject = false;
    DesignerAction m_Action = DesignerAction::Activate;
};
BOOST_DESCRIBE_STRUCT(DesignerBinding, (), (m_Target, m_OnSubject, m_Action))

// An event a step raises, bound in content to actions on scene objects, and heard by code
// through Listeners. `subject` is the object the event is about, or null (an event about nothing,
// or a spawn that found no free object).
class DesignerEvent {
public:
    std::vector<DesignerBinding> m_Bindings;

    Notification<SceneObject*>& Listeners() { return m_listeners; }
    bool HasListeners() const;
    void Raise(SceneObject* subject = nullptr) const;

    BOOST_DESCRIBE_CLASS(DesignerEvent, (), (m_Bindings), (), ())

private:
    Notification<SceneObject*> m_listeners;
};

}  // namespace Engine

#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Tarnel::Core::UI {

// A hint (a hand, an arrow, a text) that shows and hides one scene object; it starts hidden
// every time it is enabled. Subclasses decide when to show it.
class Tutorial : public Engine::Component {
public:
    std::string m_Id;  // the tutorial's id, as the tutorial manager announces it
    Engine::Handle<Engine::SceneObject> m_TutorialObject;

    virtual void Setup() { Hide(); }
    virtual void Show() {
        if (Engine::SceneObject* object = m_TutorialObject.Get()) object->SetActive(true);
    }
    virtual void Hide() {
        if (Engine::SceneObject* object = m_TutorialObject.Get()) object->SetActive(false);
    }

    void OnEnabled() override { Setup(); }

    BOOST_DESCRIBE_CLASS(Tutorial, (Engine::Component), (m_Id, m_TutorialObject), (), ())
};

}  // namespace Tarnel::Core::UI

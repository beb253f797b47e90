#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "game/ui/core/CoreButton.h"

namespace Tarnel::UI {

// One tab of the shop: its button and the panel it shows. Whoever holds the tab (a group, the
// shop screen) binds the button's click.
class ShopTab : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> m_Container;
    Engine::Handle<Core::UI::CoreButton> m_Button;
    Engine::Handle<Engine::FeedbackSequence> m_BtnShowFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_BtnHideFeedback;

    virtual void Show();
    virtual void Hide();
    bool m_IsActive() const;

    BOOST_DESCRIBE_CLASS(ShopTab, (Engine::Component), (m_Container, m_Button, m_BtnShowFeedback, m_BtnHideFeedback),
                         (), ())
};

}  // namespace Tarnel::UI

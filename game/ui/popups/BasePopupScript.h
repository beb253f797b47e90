#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"

namespace Tarnel::UI {

// An offer the popup manager opens before a level: the keep button takes it (through a
// rewarded ad, in the concrete offers), the next button declines it and only shows after a
// delay. The popup's object is switched on by the manager; its hide sequence switches it off.
class BasePopupScript : public Engine::Component {
public:
    std::string m_Id;
    float m_BtnNextDelayShow = 3.0f;
    ENGINE_NOTE(BasePopupScript, m_BtnNextDelayShow, "how long after opening the decline button shows", "s")
    Engine::Handle<Engine::SceneObject> m_BtnNext;  // declines the offer (its Button clicks DontKeep)
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_HideFeedback;
    Engine::Handle<Engine::Button> m_BtnKeep;  // takes the offer (clicks Keep)

    void Show();
    // Plays the hide sequence, hides the decline button and closes the popup manager's screen.
    void Hide();
    virtual void Keep() {}
    virtual void DontKeep() { Hide(); }

    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(BasePopupScript, (Engine::Component),
                         (m_Id, m_BtnNextDelayShow, m_BtnNext, m_ShowFeedback, m_HideFeedback, m_BtnKeep), (), ())

protected:
    // The number the popup manager holds for the coming level (99 when none).
    static std::int32_t PopupIntegerData();

private:
    // Counts openings, so a decline button's delayed show from an earlier opening is ignored.
    std::uint32_t m_openings = 0;
};

}  // namespace Tarnel::UI

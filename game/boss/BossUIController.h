#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace Tarnel::UI {

// The boss interface on the game screen: the press hint of each finish variant and the boss's
// health bar, whose label reads the health left in percent ("%100" when full).
class BossUIController : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> m_TapTapContainer;  // press hint of the tap variant
    Engine::Handle<Engine::SceneObject> m_SwipeContainer;   // press hint of the swipe variant
    Engine::Handle<Engine::SceneObject> m_Container;        // the whole boss interface
    Engine::Handle<Engine::SceneObject> m_HealthBarContainer;
    Engine::Handle<Engine::Slider> m_HealthBar;
    Engine::Handle<Engine::TextLabel> m_HealthText;
    Engine::Handle<Engine::FeedbackSequence> m_StartFightFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_PressFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_UnPressFeedback;

    // The game screen's boss interface; null without a game screen or interface.
    static BossUIController* Current();
    // At the end of a fight: the interface hides and its bar moves off the screen.
    static void HideAfterFight();

    void SetMaxHealth(float max);
    void SetCurrentHealth(float health);
    // Shows the interface with the press hint of the current variant.
    void Show();

    BOOST_DESCRIBE_CLASS(BossUIController, (Engine::Component),
                         (m_TapTapContainer, m_SwipeContainer, m_Container, m_HealthBarContainer, m_HealthBar,
                          m_HealthText, m_StartFightFeedback, m_PressFeedback, m_UnPressFeedback),
                         (), ())

private:
    void ShowPercent(float health, float max);
};

}  // namespace Tarnel::UI

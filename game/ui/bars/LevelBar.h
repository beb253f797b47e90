#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/ui/TextLabel.h"

namespace Tarnel::UI {

// The level label: "关卡 <level number>", written each time the bar is switched on, so a screen
// that shows it always shows the level being played.
class LevelBar : public Engine::Component {
public:
    static constexpr const char* kPrefix = "关卡 ";

    Engine::Handle<Engine::TextLabel> m_LevelText;
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(LevelBar, (Engine::Component), (m_LevelText, m_ShowFeedback), (), ())
};

}  // namespace Tarnel::UI

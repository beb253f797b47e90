#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/ui/Button.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// After a failed level: the restart button plays the level again. The level's coins are not
// banked; play recreates them at 0.
class FailedScreen : public LevelLoopScreen<FailedScreen> {
public:
    Engine::Handle<Engine::Button> m_RestartButton;  // clicks OnClickRestartBtn

    FailedScreen() : LevelLoopScreen(Managers::EventNames::kLevelFailStart, Managers::EventNames::kLevelFailEnd) {}

    void OnClickRestartBtn();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(FailedScreen, (Core::UI::Screen<FailedScreen>), (m_RestartButton), (), ())
};

}  // namespace Tarnel::UI

#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// After a failed level: says why it failed, and the restart button plays the level again. The
// level's coins are not banked; play recreates them at 0.
class FailedScreen : public LevelLoopScreen<FailedScreen> {
public:
    Engine::Handle<Engine::Button> m_RestartButton;  // clicks OnClickRestartBtn
    Engine::Handle<Engine::TextLabel> m_ReasonText;  // why the level failed; empty when the reason is not known
    std::string m_NoWeaponReason = "You left the mud without a weapon";

    FailedScreen() : LevelLoopScreen(Managers::EventNames::kLevelFailStart, Managers::EventNames::kLevelFailEnd) {}

    void OnClickRestartBtn();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(FailedScreen, (Core::UI::Screen<FailedScreen>), (m_RestartButton, m_ReasonText, m_NoWeaponReason),
                         (), ())

protected:
    void OnShowEvent(const Managers::EventParams* params) override;
};

}  // namespace Tarnel::UI

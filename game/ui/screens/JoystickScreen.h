#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/events/EventNames.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// The steering overlay, up while the level is played.
class JoystickScreen : public LevelLoopScreen<JoystickScreen> {
public:
    JoystickScreen() : LevelLoopScreen(Managers::EventNames::kPlayStart, Managers::EventNames::kPlayEnd) {}

    BOOST_DESCRIBE_CLASS(JoystickScreen, (Core::UI::Screen<JoystickScreen>), (), (), ())
};

}  // namespace Tarnel::UI

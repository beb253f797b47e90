#pragma once

#include <boost/describe/class.hpp>

#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The boss that waits behind a solo run; it fights as the plain boss does.
class BossController_Solo : public BossController {
public:

    BOOST_DESCRIBE_CLASS(BossController_Solo, (BossController), (), (), ())
};

}  // namespace Tarnel::Game

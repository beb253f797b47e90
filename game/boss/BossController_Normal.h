#pragma once

#include <boost/describe/class.hpp>

#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The plain boss: it walks, takes damage and dies as every boss does.
class BossController_Normal : public BossController {
public:

    BOOST_DESCRIBE_CLASS(BossController_Normal, (BossController), (), (), ())
};

}  // namespace Tarnel::Game

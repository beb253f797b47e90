#pragma once

#include <boost/describe/class.hpp>

#include "game/core/data/Database.h"
#include "game/flow/levelloop/State.h"

namespace Tarnel::LevelLoop {

// The ring of level-loop states; item 0 is where the loop starts (the level-clear state).
class LevelLoopStateDB : public Core::Data::Database<LevelLoopStateDB, Core::LevelLoop::State> {
    using Base = Core::Data::Database<LevelLoopStateDB, Core::LevelLoop::State>;

public:
    using Base::Base;

    BOOST_DESCRIBE_CLASS(LevelLoopStateDB, (Base), (), (), ())
};

}  // namespace Tarnel::LevelLoop

#pragma once

#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// An obstacle that only pushes the runner back and breaks after enough bumps.
class StaticObstacle : public Obstacle {
public:
    BOOST_DESCRIBE_CLASS(StaticObstacle, (Obstacle), (), (), ())
};

}  // namespace Tarnel::RunnerGenerator

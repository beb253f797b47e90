#pragma once

#include "game/obstacles/kinds/HexagonObstacle.h"

namespace Tarnel::RunnerGenerator {

// The block in front of a slot machine's spin button; shot down like a hexagon block.
class SpinButtonObstacle : public HexagonObstacle {
public:
    BOOST_DESCRIBE_CLASS(SpinButtonObstacle, (HexagonObstacle), (), (), ())
};

}  // namespace Tarnel::RunnerGenerator

/*
 * Registers the spin button block, whose hits and health are HexagonObstacle's.
 */
#include "game/obstacles/kinds/SpinButtonObstacle.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::SpinButtonObstacle)

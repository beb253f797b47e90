/*
 * Registers an obstacle that adds nothing to its Obstacle base.
 */
#include "game/obstacles/kinds/StaticObstacle.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::StaticObstacle)

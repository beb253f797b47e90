#pragma once

#include "game/weapons/WeaponController2.h"

namespace Engine {
class Transform;
}

namespace Tarnel::RunnerGenerator {

// The weapon statistics of the level runner's multi-weapon controller, which gates and obstacles
// read and change; null when there is no runner or controller.
Game::WeaponController2::ShootData* LevelShootData();
// The level manager's transform: loose pieces and thrown coins go under it so that they end with
// the level; null without a level manager.
Engine::Transform* LevelTransform();

}  // namespace Tarnel::RunnerGenerator

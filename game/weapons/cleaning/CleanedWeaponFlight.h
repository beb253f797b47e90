#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Tarnel::Game {

// The short flight of a cleaned weapon's mesh onto its spawn point: it glides to `restPosition`
// and turns to `restEulerAngles` (local, degrees) over `duration` seconds.
void FlyCleanedMesh(Engine::Transform& mesh, const glm::vec3& restPosition, const glm::vec3& restEulerAngles,
                    float duration);

}  // namespace Tarnel::Game

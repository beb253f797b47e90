#include "game/weapons/cleaning/CleanedWeaponFlight.h"

// Kept apart from the feedback headers: their ease type and the tween's share a name.
#include "engine/tween/Tween.h"

namespace Tarnel::Game {

void FlyCleanedMesh(Engine::Transform& mesh, const glm::vec3& restPosition, const glm::vec3& restEulerAngles,
                    float duration) {
    Engine::Tween::LocalMove(mesh, restPosition, duration);
    Engine::Tween::LocalRotate(mesh, Engine::Transform::FromEuler(restEulerAngles), duration);
}

}  // namespace Tarnel::Game

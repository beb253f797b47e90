/*
 * Completes the level when a collider with the runner's tag enters the trigger during play.
 */
#include "game/runner/interactables/LevelEndTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::LevelEndTrigger)

namespace Tarnel::Game {

void LevelEndTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetSceneObject().CompareTag(m_RunnerTag)) return;
    // Once the state has left play, further entries by the runner do not complete the level again.
    if (!Managers::GameManager::IsPlaying()) return;
    Managers::GameManager::Instance()->CompleteLevel();
}

}  // namespace Tarnel::Game

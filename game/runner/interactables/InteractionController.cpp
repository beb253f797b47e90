#include "game/runner/interactables/InteractionController.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "game/finish/FinishControllerV2.h"
#include "game/finish/SoloLevelController.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/slots/SpinButton.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::InteractionController)

namespace Tarnel::Game {

void InteractionController::OnTriggerEnter(Engine::Collider& other) {
    if (!Managers::GameManager::IsPlaying()) return;
    RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    if (!runner) return;
    const Engine::SceneObject& volume = other.GetSceneObject();
    if (volume.CompareTag("MudEnter")) runner->MudEnter();
    if (volume.CompareTag("MudExit")) runner->MudExit();
    if (volume.CompareTag("SpinButton"))
        if (auto* button = volume.GetComponent<SpinButton>()) button->Press();
    if (volume.CompareTag("Finish") || volume.CompareTag("SoloLevel")) {
        FinishControllerV2* finish = FinishControllerV2::Instance();
        if (!finish) return;
        if (volume.CompareTag("Finish")) finish->Finish();
        else if (finish->m_SoloLevelController) finish->m_SoloLevelController->SoloLevelFinish();
    }
}

}  // namespace Tarnel::Game

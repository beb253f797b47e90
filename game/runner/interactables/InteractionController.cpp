/*
 * Turns contacts with tagged track volumes into calls on the runner, the spin button and the
 * finish controller. Contacts arrive by two paths, the engine's trigger callback and a box sweep
 * made in the physics step, and both end in React, which checks the game state and picks the
 * reaction by tag. The sweep needs the body centre kept from the previous step, so that centre is
 * dropped when the component is enabled or the body is unavailable.
 */
#include "game/runner/interactables/InteractionController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "game/finish/FinishControllerV2.h"
#include "game/finish/SoloLevelController.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/slots/SpinButton.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::InteractionController)

namespace Tarnel::Game {

namespace {
// Below this a step's motion cannot carry the body across anything.
constexpr float kInteractionSweepMinimum = 1e-4f;
}  // namespace

// Otherwise the first step after a disabled spell would sweep from a stale centre and could report
// volumes the runner never crossed.
void InteractionController::OnEnabled() { m_lastStepCenter.reset(); }

void InteractionController::OnPhysicsStep() {
    Engine::BoxCollider* body = Body();
    if (!body || !body->IsActiveAndEnabled()) {
        // A missing or disabled body breaks the chain of centres; the next step with a usable body
        // only records where it is.
        m_lastStepCenter.reset();
        return;
    }
    SweepSinceLastStep(*body);
}

void InteractionController::OnTriggerEnter(Engine::Collider& other) { React(other.GetSceneObject()); }

// The search runs only while the handle is empty, so a body that is gone is looked up again on the
// next call.
Engine::BoxCollider* InteractionController::Body() {
    if (!m_body) {
        for (Engine::BoxCollider* box : GetSceneObject().GetComponentsInChildren<Engine::BoxCollider>(true))
            if (box->m_IsTrigger && box->GetSceneObject().CompareTag("Player")) {
                m_body = Engine::Handle<Engine::BoxCollider>(box);
                break;
            }
    }
    return m_body.Get();
}

void InteractionController::SweepSinceLastStep(Engine::BoxCollider& body) {
    const Engine::Transform& pose = body.GetSceneObject().GetTransform();
    const glm::vec3 center = body.WorldCenter();
    // Stored before the early returns, so steps outside play still move the starting point and the
    // first step of play does not sweep the ground covered before it.
    const std::optional<glm::vec3> last = std::exchange(m_lastStepCenter, center);
    if (!last || !Managers::GameManager::IsPlaying()) return;
    const glm::vec3 motion = center - *last;
    const float distance = glm::length(motion);
    if (distance < kInteractionSweepMinimum) return;

    // A cast skips what it starts inside of: the volumes hit both ways were touched at neither
    // end, so the step never reports them. Those touched at the end it reports itself.
    const glm::vec3 halfExtents = body.m_Size * 0.5f * pose.LossyScale();
    const glm::quat orientation = pose.Rotation();
    // The runner's own shapes (its body, the weapons it carries) are no volume to react to, and
    // the sweep starts inside them: left out, they cost it nothing.
    const Engine::LayerMask all = Engine::LayerMask::Everything();
    const Engine::QueryTriggers volumes = Engine::QueryTriggers::Only;
    Engine::PhysicsWorld& physics = GetWorld().GetPhysics();
    const std::vector<Engine::RaycastHit> ahead =
        physics.BoxCastAll(*last, halfExtents, motion, orientation, distance, all, volumes, &GetTransform());
    if (ahead.empty()) return;
    const std::vector<Engine::RaycastHit> behind =
        physics.BoxCastAll(center, halfExtents, -motion, orientation, distance, all, volumes, &GetTransform());
    for (const Engine::RaycastHit& hit : ahead) {
        if (!hit.collider || !hit.collider->m_IsTrigger) continue;
        // Example: a body of half depth 0.25 goes from z = 0 to z = 2. A volume from 0.9 to 1.1 is
        // hit by both casts and counts as crossed; one from 1.9 to 2.5 holds the end position, so
        // the backward cast skips it and the trigger callback is left to report it.
        const bool crossed = std::any_of(behind.begin(), behind.end(),
                                         [&](const Engine::RaycastHit& back) { return back.collider == hit.collider; });
        if (crossed) React(hit.collider->GetSceneObject());
    }
}

void InteractionController::React(const Engine::SceneObject& volume) {
    // Checked for each volume, so a reaction that ends play also stops the remaining volumes of
    // the same sweep.
    if (!Managers::GameManager::IsPlaying()) return;
    RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    if (!runner) return;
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

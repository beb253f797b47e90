/*
 * Switches the player between the mud and running phases and starts or stops its movement with
 * play. The play events drive the movement system and write m_AnimState, which OnFrame alone
 * passes on to the animator. MudEnter and MudExit change m_State, with the camera and follower
 * speed that go with it, then play their feedback and announce the change.
 */
#include "game/runner/Runner.h"

#include "engine/data/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/runner/movement/BaseMovementSystem.h"
#include "game/runner/movement/JumpSystem.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/cleaning/WaterJet.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::Runner)

namespace Tarnel::RunnerGenerator {

namespace {

using Managers::EventManager;
using Managers::GameManager;
namespace Names = Managers::EventNames;

// RemoteVariables must already have its instance when StartMove sets the mud camera's damping or
// MudExit sets the speed.
Data::Remote::Parameters& RunnerParameters() { return Data::Remote::RemoteVariables::Instance()->m_Parameters; }

constexpr float kCameraBlend = 0.5f;

}  // namespace

void Runner::OnCreated() {
    // Without a template m_WaterJet keeps the handle stored in the content.
    if (!m_WaterJetPrefab.IsSet()) return;
    Engine::Transform* parent = m_WaterJetTransform ? &m_WaterJetTransform->GetTransform() : &GetTransform();
    if (Engine::SceneObject* jet = Engine::Instantiate(GetWorld(), m_WaterJetPrefab, parent))
        m_WaterJet = jet->GetComponent<Game::WaterJet>();
}

void Runner::OnEnabled() {
    if (!EventManager::Instance()) return;
    EventManager::Listen(m_subscriptions, Names::kPlayStart, *this, &Runner::OnPlayStart);
    EventManager::Listen(m_subscriptions, Names::kPlayEnd, *this, &Runner::OnPlayEnd);
}

// Does nothing for the default state, Mud; a runner stored in the running state is put into the
// mud here.
void Runner::OnStart() { MudEnter(); }

void Runner::OnFrame() {
    // The animator's set-up plays whatever state this value names.
    const int shown = static_cast<int>(m_AnimState);
    // m_shownAnimState starts at -1, which no state uses, so the first frame with an animator
    // sends the value; after that only a change is sent.
    if (!m_Animator || shown == m_shownAnimState) return;
    m_Animator->SetInteger(kAnimStateParameter, shown);
    m_shownAnimState = shown;
}

void Runner::OnPlayStart(const Managers::EventParams*) { StartMove(); }

void Runner::OnPlayEnd(const Managers::EventParams*) {
    if (m_MovementSystem) m_MovementSystem->StopMove();
    m_AnimState = AnimationState::Idle;
}

void Runner::SelectCamera(Engine::VirtualCamera* camera) {
    if (auto* level = Managers::LevelManager::Instance()) level->SelectCamera(camera, kCameraBlend, 0.0f);
}

void Runner::StartMove() {
    if (m_MovementSystem) m_MovementSystem->StartMove(true);
    if (m_VCamMud) m_VCamMud->m_Damping.x = RunnerParameters().m_MudCameraFollowSpeed;
    SelectCamera(m_VCamMud.Get());
    m_AnimState = AnimationState::Running;
}

void Runner::StopMove(AnimationState _animationState) {
    // Movement stops before the pose changes; Die, StopIdle and Win differ only in the pose they
    // pass.
    if (m_MovementSystem) m_MovementSystem->StopMove();
    m_AnimState = _animationState;
}

void Runner::Die() { StopMove(AnimationState::Death); }
void Runner::StopIdle() { StopMove(AnimationState::Idle); }
void Runner::Win() { StopMove(AnimationState::Dance); }

void Runner::JumpBack() {
    if (!GameManager::IsPlaying() || !m_SplineController) return;
    m_SplineController->m_Direction = Engine::SplineFollower::Direction::Backward;
    if (m_JumpSystem) m_JumpSystem->Jump();
    Engine::Handle<Engine::SplineFollower> follower = m_SplineController;
    // The call captures the follower's handle and not the runner, and tests it when the second is
    // over, since either may be gone by then.
    Core::Utilities::DelayedCall(1.0f, [follower] {
        if (follower) follower->m_Direction = Engine::SplineFollower::Direction::Forward;
    });
}

std::int32_t Runner::GetIncrementalLevel() const {
    const auto level = IncrementalIdle::IncrementalManager::CurrentValue("Level");
    // An upgrade with no current value counts as level 0.
    return level ? static_cast<std::int32_t>(*level) : 0;
}

void Runner::MudEnter() {
    // Entering twice is ignored, so the feedback and the event come once per change of phase.
    if (m_State == State::Mud) return;
    m_State = State::Mud;
    // Outside play only the state, the feedback and the event apply; StartMove selects the mud
    // camera once play begins.
    if (GameManager::IsPlaying()) {
        SelectCamera(m_VCamMud.Get());
        if (m_SplineController) m_SplineController->m_FollowSpeed = m_MudSpeed;
    }
    if (m_MudEnterFeedbacks) m_MudEnterFeedbacks->Play();
    EventManager::TriggerEvent(Names::kMudEnter);
}

void Runner::MudExit() {
    if (m_State == State::Runner) return;
    m_State = State::Runner;
    SelectCamera(m_VCam.Get());
    if (m_SplineController) m_SplineController->m_FollowSpeed = RunnerParameters().m_RunnerSpeed;
    // An unset controller does not fail the level; only one that is there with an empty weapon
    // list does. The check comes before the exit event, so its listeners run after FailLevel has
    // been called.
    if (m_WeaponController2 && m_WeaponController2->m_Weapons.empty()) {
        Engine::Log::Get().Info("[Runner] Left the mud without a weapon: the level fails");
        if (auto* game = GameManager::Instance()) game->FailLevel();
    }
    if (m_MudExitFeedbacks) m_MudExitFeedbacks->Play();
    EventManager::TriggerEvent(Names::kMudExit);
}

void Runner::UpdateSplineSettings() {
    if (!m_SplineController) return;
    m_SplineController->m_MotionOffset.y = m_OffsetY;
    // m_OffsetZ is a fraction of the spline: 0.5 puts the follower halfway along.
    m_SplineController->SetPercent(m_OffsetZ);
}

}  // namespace Tarnel::RunnerGenerator

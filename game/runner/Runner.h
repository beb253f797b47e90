#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/TemplateRef.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/spline/SplineFollower.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::Game {
class WaterJet;
class WeaponController;
class WeaponController2;
}  // namespace Tarnel::Game

namespace Tarnel::RunnerGenerator {

class BaseMovementSystem;
class JumpSystem;

// The player's character: the spline follower carries it along the track while the player steers
// it sideways. A level opens in the mud phase, slow, behind the water jet; the "MudExit" trigger
// switches it to the running phase at full speed, and leaving the mud without a weapon fails the
// level. Other parts reach the weapon controllers, the water jet and the cameras through it.
class Runner : public Engine::Component {
public:
    enum class State : std::int32_t { Runner = 0, Mud = 1 };
    enum class AnimationState : std::int32_t {
        Idle = 0,
        Walking = 1,
        Running = 2,
        Death = 3,
        Jumping = 4,
        Flying = 5,
        Falling = 6,
        Landing = 7,
        Dance = 8,
    };
    BOOST_DESCRIBE_NESTED_ENUM(State, Runner, Mud)
    BOOST_DESCRIBE_NESTED_ENUM(AnimationState, Idle, Walking, Running, Death, Jumping, Flying, Falling, Landing, Dance)

    // The animator's integer parameter that follows m_AnimState.
    static constexpr const char* kAnimStateParameter = "AnimState";

    AnimationState m_AnimState = AnimationState::Idle;
    float m_OffsetY = 0.0f;  // the follower's offset above the spline (a content tool copies it)
    float m_OffsetZ = 0.0f;  // the follower's relative position, 0..1 (a content tool copies it)
    Engine::Handle<Engine::SplineFollower> m_SplineController;
    Engine::Handle<Engine::SceneObject> m_MovementContainer;  // steered on local x, jumps on local y
    Engine::Handle<Engine::SceneObject> m_RotationContainer;  // leans about its local y
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::VirtualCamera> m_VCam;
    Engine::Handle<Engine::VirtualCamera> m_VCamMud;
    Engine::Handle<Engine::VirtualCamera> m_VCamFinish;
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;
    Engine::Handle<Game::WaterJet> m_WaterJet;
    Engine::TemplateRef m_WaterJetPrefab;
    Engine::Handle<Engine::SceneObject> m_WaterJetTransform;
    Engine::Handle<BaseMovementSystem> m_MovementSystem;
    Engine::Handle<JumpSystem> m_JumpSystem;
    Engine::Handle<Game::WeaponController> m_WeaponController;
    Engine::Handle<Game::WeaponController2> m_WeaponController2;
    bool m_inSafeZone = false;  // the weapon controllers hold fire while set
    State m_State = State::Mud;

    void StartMove();
    void StopMove(AnimationState _animationState);
    void Die();
    void StopIdle();
    void Win();
    void ChangeAnimation(AnimationState _state) { m_AnimState = _state; }
    // The push-back of an obstacle hit: a jump while running backward for a second.
    void JumpBack();
    // The upgrade "Level": the water jet's strength.
    std::int32_t GetIncrementalLevel() const;
    void MudEnter();
    void MudExit();
    // Run by content tools when the designer edits the offsets.
    void UpdateSplineSettings();

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(Runner, (Engine::Component),
                         (m_AnimState, m_OffsetY, m_OffsetZ, m_SplineController, m_MovementContainer,
                          m_RotationContainer, m_Animator, m_VCam, m_VCamMud, m_VCamFinish, m_Renderers, m_WaterJet,
                          m_WaterJetPrefab, m_WaterJetTransform, m_MovementSystem, m_JumpSystem, m_WeaponController,
                          m_WeaponController2, m_inSafeZone, m_State),
                         (), (m_MudSpeed, m_MudEnterFeedbacks, m_MudExitFeedbacks))

private:
    void OnPlayStart(const Managers::EventParams*);
    void OnPlayEnd(const Managers::EventParams*);
    static void SelectCamera(Engine::VirtualCamera* camera);

    float m_MudSpeed = 2.0f;  // follower speed when the mud is entered again during play
    Engine::Handle<Engine::FeedbackSequence> m_MudEnterFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_MudExitFeedbacks;
    int m_shownAnimState = -1;  // what the animator was last told
};

}  // namespace Tarnel::RunnerGenerator

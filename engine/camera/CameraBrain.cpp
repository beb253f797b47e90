/*
 * Turns the world's virtual cameras into one pose per after-frame. The order matters: the camera
 * list is refreshed, the cameras move, one is chosen, a blend starts or advances, and the result
 * is written out. m_output carries over between frames, because a new blend starts from the pose
 * shown last.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Engine::CameraBrain)

namespace Engine {

namespace {
// Frame times are summed in floats; a blend of 2 s at 0.02 s a frame must end on frame 100.
constexpr double kBlendTimeTolerance = 1e-5;
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& kept : m_cameras) {
        VirtualCamera* camera = kept.Get();
        if (!camera || !camera->Enabled()) continue;
        // With priorities 10, 10 and 5 and activation orders 3, 7 and 9, the second camera wins:
        // order counts only among equal priorities.
        if (!best || camera->m_Priority > best->m_Priority ||
            (camera->m_Priority == best->m_Priority && camera->ActivationOrder() > best->ActivationOrder()))
            best = camera;
    }
    return best;
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    VirtualCamera* previous = m_live.Get();
    m_live = next;
    // The first picture has nothing to blend from. Cutting also ends a blend that was still
    // running.
    if (!m_hasOutput || m_DefaultBlend <= 0.0f) {
        m_blending = false;
        return;
    }
    // A switch in the middle of a blend starts from what is on screen, not from either camera.
    m_from = m_blending || !previous ? nullptr : previous;
    // m_output still holds the previous frame's pose here, since OnAfterFrame writes it only after
    // this call.
    m_fromPose = m_output;
    m_blending = true;
    m_blendDuration = m_DefaultBlend;
    m_blendElapsed = 0.0;
}

void CameraBrain::OnAfterFrame() {
    const Time& time = GetWorld().GetTime();
    const float deltaTime = m_IgnoreTimeScale ? time.UnscaledDelta() : time.Delta();

    // The initial m_camerasFound is the largest 64-bit value, so the first frame searches too.
    if (m_camerasFound != VirtualCamera::SwitchCount()) {
        m_camerasFound = VirtualCamera::SwitchCount();
        m_cameras.clear();
        for (VirtualCamera* camera : GetWorld().FindAll<VirtualCamera>())
            if (camera->Enabled()) m_cameras.emplace_back(camera);
    }
    // Moving comes before choosing, so a camera that has just become live is already in place when
    // its pose is read.
    for (const Handle<VirtualCamera>& kept : m_cameras)
        if (VirtualCamera* camera = kept.Get(); camera && camera->Enabled()) camera->Follow(deltaTime);

    VirtualCamera* chosen = ChooseLive();
    if (!chosen) return;  // nothing to show: keep the last picture
    if (chosen != m_live.Get())
        BeginBlend(*chosen);  // the switch frame shows the blend's start
    else if (m_blending)
        m_blendElapsed += deltaTime;

    chosen->Aim();
    const CameraPose target = chosen->Pose();
    if (m_blending) {
        // If the starting camera goes away in mid-blend, m_fromPose keeps its last pose and the
        // blend runs on from there.
        if (VirtualCamera* from = m_from.Get(); from && from->IsActiveAndEnabled()) {
            from->Aim();
            m_fromPose = from->Pose();
        }
        // Ending the blend before the mix makes the last frame show the target itself, with no
        // easing remainder. Until then 0.5 s of a 2 s blend hands 0.25 to the ease.
        if (m_blendElapsed + kBlendTimeTolerance >= m_blendDuration) m_blending = false;
    }
    m_output = m_blending ? Blend(m_fromPose, target,
                                  ApplyEase(m_BlendEase, static_cast<float>(m_blendElapsed / m_blendDuration)))
                          : target;
    m_hasOutput = true;

    Transform& self = GetTransform();
    self.SetPosition(m_output.position);
    self.SetRotation(m_output.rotation);
    if (Camera* camera = GetSceneObject().GetComponent<Camera>()) camera->m_FieldOfView = m_output.fieldOfView;
}

}  // namespace Engine

#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/handle/Handle.h"
#include "engine/math/Ease.h"
#include "engine/object/Component.h"

namespace Engine {

// Sits on the main camera's object and shows the live virtual camera: the enabled one with the
// highest priority, the most recently enabled among equals. When the live camera changes it
// blends from what it showed to the new camera over m_DefaultBlend seconds (0 cuts). Each
// after-frame it moves every enabled virtual camera after its follow target, turns the ones it
// shows (the live one and the one a blend starts from) to their look-at targets, and writes the
// result into its own transform and into the field of view of the camera on its object.
class CameraBrain : public Component {
public:
    float m_DefaultBlend = 2.0f;  // seconds
    Ease m_BlendEase = Ease::SmoothStep;
    bool m_IgnoreTimeScale = false;  // blend and damp in real time

    VirtualCamera* LiveCamera() const { return m_live.Get(); }
    bool IsBlending() const { return m_blending; }
    // What the brain shows this frame.
    const CameraPose& Output() const { return m_output; }

    void OnAfterFrame() override;

    BOOST_DESCRIBE_CLASS(CameraBrain, (), (m_DefaultBlend, m_BlendEase, m_IgnoreTimeScale), (), ())

private:
    VirtualCamera* ChooseLive() const;
    void BeginBlend(VirtualCamera& next);

    // The enabled virtual cameras in the world's order, looked for again only once one was
    // switched on or off.
    std::vector<Handle<VirtualCamera>> m_cameras;
    std::uint64_t m_camerasFound = ~std::uint64_t{0};
    Handle<VirtualCamera> m_live;
    bool m_hasOutput = false;
    CameraPose m_output;
    // The blend runs from the camera that was live (followed while it lives) or, when that is
    // gone or a blend was cut short, from the pose shown at the switch.
    bool m_blending = false;
    Handle<VirtualCamera> m_from;
    CameraPose m_fromPose;
    double m_blendElapsed = 0.0;
    float m_blendDuration = 0.0f;
};

}  // namespace Engine

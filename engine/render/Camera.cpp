/*
 * Turns a camera's pose and lens into matrices and culling planes, and calls the render listeners
 * on its object. The matrices are worked out on each call, while Sight keeps its planes together
 * with a snapshot of the inputs they came from. That cache is mutable, so even a const call to
 * Sight may write to the camera.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/ComponentCast.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/CameraRenderListener.h"

namespace Engine {

glm::mat4 Camera::ViewMatrix() const {
    // Our forward is +Z; GL cameras look down -Z, so mirror Z after going to camera space.
    const Transform& transform = GetTransform();
    // Built from position and rotation alone, so the object's scale does not stretch the view.
    const glm::mat4 rigid = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // A point 5 units ahead of the camera ends up at view z = -5.
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (m_Orthographic) {
        // Half the height: a size of 5 at aspect 2 shows 10 units by 20.
        const float h = m_OrthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, m_NearClipPlane, m_FarClipPlane);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_NearClipPlane, m_FarClipPlane);
}

// The result refers to the camera's single cached sight, so a later call with another aspect
// overwrites it.
const CameraSight& Camera::Sight(float aspect) const {
    const Transform& transform = GetTransform();
    // Each input used for the planes below must be listed here, or changing it would leave stale
    // planes in use.
    const SightOf now{transform.WorldStamp(), aspect,           m_FieldOfView, m_NearClipPlane,
                      m_FarClipPlane,         m_OrthographicSize, m_Orthographic};
    if (m_sightOf == now) return m_sight;
    m_sightOf = now;
    const glm::vec3 at = transform.Position();
    const glm::quat turn = transform.Rotation();
    const glm::vec3 right = turn * glm::vec3(1, 0, 0), up = turn * glm::vec3(0, 1, 0), forward = turn * glm::vec3(0, 0, 1);
    // A plane through `through` facing `inward`, shifted `out` along it.
    const auto plane = [](glm::vec3 inward, glm::vec3 through, float out) {
        inward = glm::normalize(inward);
        // With a unit normal, dot(normal, p) + w is p's distance inside the plane, which MaySee
        // compares with a radius. For a camera at the origin with its near plane at 0.3, w is
        // -0.3, and a point at z = 1 lies 0.7 inside.
        return glm::vec4(inward, out - glm::dot(inward, through));
    };
    m_sight.planes[0] = plane(forward, at + forward * m_NearClipPlane, 0.0f);
    m_sight.planes[1] = plane(-forward, at + forward * m_FarClipPlane, 0.0f);
    if (m_Orthographic) {
        const float halfHeight = m_OrthographicSize, halfWidth = m_OrthographicSize * aspect;
        // The view is a box, so each side plane starts at the camera and moves outwards by half
        // the width or height.
        m_sight.planes[2] = plane(right, at, halfWidth);
        m_sight.planes[3] = plane(-right, at, halfWidth);
        m_sight.planes[4] = plane(up, at, halfHeight);
        m_sight.planes[5] = plane(-up, at, halfHeight);
    } else {
        const float tanHalfHeight = std::tan(glm::radians(m_FieldOfView) * 0.5f), tanHalfWidth = tanHalfHeight * aspect;
        // The slanted planes all pass through the camera. At 90 degrees and aspect 1 both tangents
        // are 1, so the left normal runs along forward + right, at right angles to the left edge,
        // forward - right.
        m_sight.planes[2] = plane(forward * tanHalfWidth + right, at, 0.0f);
        m_sight.planes[3] = plane(forward * tanHalfWidth - right, at, 0.0f);
        m_sight.planes[4] = plane(forward * tanHalfHeight + up, at, 0.0f);
        m_sight.planes[5] = plane(forward * tanHalfHeight - up, at, 0.0f);
    }
    return m_sight;
}

namespace {
// Components that are not listeners cast to null and are skipped, as are disabled ones.
template <class Call>
void ForEachListener(Camera& camera, Call&& call) {
    for (const auto& component : camera.GetSceneObject().Components())
        if (auto* listener = ComponentCast<CameraRenderListener>(component.get()); listener && component->Enabled())
            call(*listener);
}
}  // namespace

void Camera::NotifyBeforeRender() {
    ForEachListener(*this, [this](CameraRenderListener& l) { l.OnBeforeCameraRender(*this); });
}

// Walks the components in the same order as NotifyBeforeRender, not in reverse, so listeners
// changing the same state are not unwound like a stack.
void Camera::NotifyAfterRender() {
    ForEachListener(*this, [this](CameraRenderListener& l) { l.OnAfterCameraRender(*this); });
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Camera)

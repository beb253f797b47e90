#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/ComponentCast.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/render/CameraRenderListener.h"

namespace Engine {

glm::mat4 Camera::ViewMatrix() const {
    // Our forward is +Z; GL cameras look down -Z, so mirror Z after going to camera space.
    const Transform& transform = GetTransform();
    const glm::mat4 rigid = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (m_Orthographic) {
        const float h = m_OrthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, m_NearClipPlane, m_FarClipPlane);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_NearClipPlane, m_FarClipPlane);
}

namespace {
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

void Camera::NotifyAfterRender() {
    ForEachListener(*this, [this](CameraRenderListener& l) { l.OnAfterCameraRender(*this); });
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Camera)
